// The list of removed receipts run at two workstations at once, as real programs on terminals of their own.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>
#include <set>

#include "platform/files.h"
#include "tests/support/process.h"

namespace kavlo {
namespace {

using testing::IsEmpty;

constexpr int kRemovals = 30'000;

std::string five_digits(int number) { return right_aligned(std::to_string(number), 5, '0'); }

// Each removal has a check number of its own, by which its line on a list is known.
Lines many_removals() {
  Lines records;
  for (int number = 0; number < kRemovals; ++number) {
    records.push_back(join(right_aligned(std::to_string(1 + number % 700), 4, '0'), "2612261201", "       1.00",
                           "1200.000100.00", five_digits(number), five_digits(number)));
  }
  return records;
}

// The check numbers on the paper, one for each detail line.
std::multiset<std::string> checks_listed(const std::string& paper) {
  static const std::regex detail(R"( (\d{5})   12-01-26 .*)");
  std::multiset<std::string> checks;
  std::smatch found;
  for (const std::string& line : lines_of(paper)) {
    if (std::regex_match(line, found, detail)) checks.insert(found[1]);
  }
  return checks;
}

class WorkstationsTest : public testing::Test {
 protected:
  WorkstationsTest() { office.load("ARAUDIT", many_removals()); }

  // Operator 101 or 102, each with a printer of its own.
  Process& start(std::string_view oper_code) {
    SharedSettings settings = Office::standard_settings();
    settings.oper_code = oper_code;
    ChainBlock chain = office.sign_on();
    chain.shared_settings = settings.pack();
    return *runs.emplace_back(
        std::make_unique<Process>(office, "PURGLIST", chain, Environment{{"KAVLO_PRINTER", printer(oper_code)}}));
  }

  [[nodiscard]] std::string printer(std::string_view oper_code) const {
    return office.path(join("printer.", oper_code));
  }

  // Both lists together hold every removal once, and the file is empty.
  void expect_each_listed_once(const std::string& first, const std::string& second) const {
    const std::multiset<std::string> one = checks_listed(first);
    std::multiset<std::string> both = checks_listed(second);
    both.insert(one.begin(), one.end());
    EXPECT_EQ(both.size(), kRemovals) << one.size() << " on the first list";
    EXPECT_EQ(std::set(both.begin(), both.end()).size(), kRemovals);
    EXPECT_THAT(office.dump("ARAUDIT"), IsEmpty());
  }

  static void expect_menu_after(Process& run) {
    EXPECT_EQ(run.finish(), 0);
    EXPECT_EQ(run.loaded(), "RCVPANEL");
    EXPECT_TRUE(run.terminal_restored());
  }

  Office office;
  std::vector<std::unique_ptr<Process>> runs;
};

TEST_F(WorkstationsTest, TwoStartedAtOnceListEachRemovalOnce) {
  Process& first = start("101");
  Process& second = start("102");
  expect_menu_after(first);
  expect_menu_after(second);
  expect_each_listed_once(read_file(printer("101")).value(), read_file(printer("102")).value());
}

// The printer is a pipe that the test reads only when it chooses.
TEST_F(WorkstationsTest, OneHeldAtItsPrinterKeepsTheOtherWaitingAndSayingSo) {
  ASSERT_EQ(mkfifo(printer("101").c_str(), 0600), 0);
  const Descriptor far_end(printer("101"), O_RDONLY | O_NONBLOCK);
  Process& held = start("101");
  ASSERT_TRUE(held.settle());

  Process& waiting = start("102");
  EXPECT_TRUE(waiting.shows("Another workstation is using the removed receipts list; waiting."));
  EXPECT_TRUE(waiting.shows("<Esc>=Give up"));
  EXPECT_EQ(office.dump("ARAUDIT").size(), kRemovals);

  std::string paper;
  const auto take_paper = [&] {
    char bytes[1 << 16];
    const ssize_t count = read(far_end.number(), bytes, sizeof bytes);
    paper.append(bytes, std::max<ssize_t>(count, 0));
    return count > 0;
  };
  for (; held.settle(); take_paper()) continue;
  while (take_paper()) continue;
  expect_menu_after(held);
  expect_menu_after(waiting);
  expect_each_listed_once(paper, read_file(printer("102")).value());
}

}  // namespace
}  // namespace kavlo
