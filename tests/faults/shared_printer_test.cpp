// Real reports of several workstations printing at once to one printer.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <regex>

#include "datafiles/records/artrans.h"
#include "platform/files.h"
#include "tests/support/process.h"

namespace kavlo {
namespace {

// Enough for a journal that goes out in many pieces.
constexpr int kCharges = 20'000;

constexpr std::string_view kWaitingMessage = "Another workstation is using the printer; waiting.";

// The page numbers in the order in which they came out.
std::vector<int> page_numbers(const std::string& paper) {
  static const std::regex kPageNumber(R"(Page +(\d+)\n)");
  std::vector<int> numbers;
  for (std::sregex_iterator page(paper.begin(), paper.end(), kPageNumber), end; page != end; ++page)
    numbers.push_back(std::stoi((*page)[1]));
  return numbers;
}

// As many whole printouts of that many pages, one after the other.
std::vector<int> whole_printouts(int count, int pages) {
  std::vector<int> numbers;
  for (int printout = 0; printout < count; ++printout)
    for (int page = 1; page <= pages; ++page) numbers.push_back(page);
  return numbers;
}

class SharedPrinterTest : public testing::Test {
 protected:
  SharedPrinterTest() {
    Lines charges;
    for (int invoice = 1; invoice <= kCharges; ++invoice) {
      Artrans line(join("C0007", right_aligned(std::to_string(invoice), 5, '0'),
                        "2612261201     100.001200.004000.00          OPosters"));
      line.tail_mark = kLiveTailMark;
      charges.push_back(line.record());
    }
    office.load("ARTRANS", charges);
    office.load("ARCTLGL", {" 2612"});
  }

  [[nodiscard]] ChainBlock journal_for(std::string oper_code) const {
    ChainBlock chain = office.sign_on();
    SharedSettings settings = Office::standard_settings();
    settings.oper_code = std::move(oper_code);
    chain.shared_settings = settings.pack();
    chain.report_options = "P";
    return chain;
  }

  // The number of pages of one journal, printed alone.
  [[nodiscard]] int pages_of_one_journal() const {
    Process alone(office, "DAYBOOK", journal_for("103"), {{"KAVLO_PRINTER", office.path("alone")}});
    alone.finish();
    return static_cast<int>(page_numbers(read_file(office.path("alone")).value_or("")).size());
  }

  Office office;
};

// The lines with totals, in order.
std::vector<std::string> totals(const std::string& paper) {
  std::vector<std::string> lines;
  for (const std::string& line : lines_of(paper)) {
    if (line.find("Totals for") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

struct SharedFile {
  std::string_view name;
  std::string second_operator;
  Environment environment;
  std::string_view paper;  // where it comes out, in the office's folder
};

// The first journal is stopped as soon as it has begun to print, and goes on once the second has started.
TEST_F(SharedPrinterTest, TwoJournalsPrintedAtOnceComeOutWholeOneAfterTheOther) {
  const int pages = pages_of_one_journal();
  const SharedFile files[] = {
      {"one printer file for everyone", "102", {}, "printer"},
      {"the operator's own file in two windows", "101", {{"KAVLO_PRINTER", ""}}, "books/PRINTED.101"},
  };
  for (const SharedFile& file : files) {
    SCOPED_TRACE(file.name);
    const std::string paper = office.path(file.paper);
    Process first(office, "DAYBOOK", journal_for("101"), file.environment);
    ASSERT_TRUE(first.wait_until([&] { return read_file(paper).value_or("").size() > 0; }));
    kill(first.pid(), SIGSTOP);
    Process second(office, "DAYBOOK", journal_for(file.second_operator), file.environment);
    EXPECT_TRUE(second.shows(kWaitingMessage));
    kill(first.pid(), SIGCONT);
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(second.finish(), 0);
    EXPECT_EQ(page_numbers(read_file(paper).value_or("")), whole_printouts(2, pages));
  }
}

// One operator signed on in two windows has one journal work file, which each run fills afresh from the charges.
TEST_F(SharedPrinterTest, TheSameOperatorsJournalsStartedAtOnceInTwoWindowsEachAddUpAsOneAlone) {
  Process alone(office, "DAYBOOK", journal_for("101"), {{"KAVLO_PRINTER", office.path("alone")}});
  EXPECT_EQ(alone.finish(), 0);
  const std::vector<std::string> expected = totals(read_file(office.path("alone")).value_or(""));
  ASSERT_FALSE(expected.empty());

  Process first(office, "DAYBOOK", journal_for("101"), {{"KAVLO_PRINTER", office.path("first")}});
  Process second(office, "DAYBOOK", journal_for("101"), {{"KAVLO_PRINTER", office.path("second")}});
  EXPECT_EQ(first.finish(), 0);
  EXPECT_EQ(second.finish(), 0);
  EXPECT_EQ(totals(read_file(office.path("first")).value_or("")), expected);
  EXPECT_EQ(totals(read_file(office.path("second")).value_or("")), expected);
}

// The printer is a pipe that the test reads only when it chooses, so the first journal holds it for as long as that.
TEST_F(SharedPrinterTest, AJournalThatFindsTheDevicePrinterInUseWaitsWithAMessageAndEscLeaves) {
  const int pages = pages_of_one_journal();
  ASSERT_EQ(mkfifo(office.path("printer").c_str(), 0600), 0);
  const Descriptor printer(office.path("printer"), O_RDONLY | O_NONBLOCK);
  Process first(office, "DAYBOOK", journal_for("101"));
  ASSERT_TRUE(first.settle());

  Process leaving(office, "DAYBOOK", journal_for("102"));
  ASSERT_TRUE(leaving.shows(kWaitingMessage));
  EXPECT_TRUE(leaving.shows("<Esc>=Give up"));
  leaving.type("<Esc>");
  EXPECT_EQ(leaving.finish(), 0);
  EXPECT_EQ(leaving.loaded(), "RCVPANEL");

  Process waiting(office, "DAYBOOK", journal_for("102"));
  ASSERT_TRUE(waiting.shows(kWaitingMessage));
  std::string paper;
  char bytes[1 << 16];
  const auto take_paper = [&] {
    const ssize_t count = read(printer.number(), bytes, sizeof bytes);
    paper.append(bytes, std::max<ssize_t>(count, 0));
    return count > 0;
  };
  while (first.settle() | waiting.settle()) take_paper();
  while (take_paper()) continue;
  EXPECT_EQ(first.finish(), 0);
  EXPECT_EQ(waiting.finish(), 0);
  EXPECT_EQ(page_numbers(paper), whole_printouts(2, pages));
}

}  // namespace
}  // namespace kavlo
