// Ctrl-C, a hang-up and the termination signals, sent to real programs on a terminal of their own.

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "datafiles/records/artrans.h"
#include "platform/files.h"
#include "tests/faults/fault.h"

namespace kavlo {
namespace {

struct Ending {
  std::string_view name;
  std::function<void(Process&)> end;
};

const Ending kEndings[] = {
    {"Ctrl-C", [](Process& program) { program.type("<Ctrl-C>"); }},
    {"SIGTERM", [](Process& program) { kill(program.pid(), SIGTERM); }},
    {"SIGQUIT", [](Process& program) { kill(program.pid(), SIGQUIT); }},
    {"SIGHUP", [](Process& program) { kill(program.pid(), SIGHUP); }},
    {"hang-up", [](Process& program) { program.hang_up(); }},
};

std::string charge(std::string_view invoice) {
  Artrans line(join("C0007", invoice, "2612261201     100.001200.004000.00          OPosters"));
  line.tail_mark = kLiveTailMark;
  return line.record();
}

class ToldToGoTest : public testing::Test {
 protected:
  // Longer than a pipe holds, so that a printer that takes nothing stops it.
  void print_a_long_journal() {
    Lines charges;
    for (int invoice = 1; invoice <= 2000; ++invoice)
      charges.push_back(charge(right_aligned(std::to_string(invoice), 5, '0')));
    office.load("ARTRANS", charges);
    office.load("ARCTLGL", {" 2612"});
    chain.report_options = "P";
  }

  Office office;
  ChainBlock chain = office.sign_on();
};

// Invoice 2 has lines but no balance record, so it has a placeholder for as long as the program runs. Were one left
// behind, the master listing would no longer stop at that invoice.
TEST_F(ToldToGoTest, TheBalancingProgramTakesItsPlaceholdersAndItsWorkFileAlong) {
  office.load("ARTRANS", {charge("00001"), charge("00002")});
  office.load("ARINVBAL", {"000700001     100.00261201"});
  const Lines balances = office.dump("ARINVBAL");

  for (const auto& [name, end] : kEndings) {
    SCOPED_TRACE(name);
    Process rebalinv(office, "REBALINV", chain);
    rebalinv.type("E<F4>7<Enter>2<F9>");
    ASSERT_TRUE(rebalinv.shows("Posters"));
    ASSERT_NE(office.dump("ARINVBAL"), balances);
    ASSERT_TRUE(office.has_file("ARFIX101"));

    end(rebalinv);
    EXPECT_EQ(rebalinv.finish(), EXIT_FAILURE);
    EXPECT_EQ(office.dump("ARINVBAL"), balances);
    EXPECT_FALSE(office.has_file("ARFIX101"));
    EXPECT_EQ(rebalinv.loaded(), "");
    EXPECT_TRUE(name == "hang-up" || rebalinv.terminal_restored());
  }
}

// The journal is told to go while it fills its work file, and stops before it prints anything.
TEST_F(ToldToGoTest, AReportStopsWhereItIsAndLeavesNoWorkFile) {
  print_a_long_journal();

  const Fault fault(office, "term", 40);
  fault.arm();
  Process daybook(office, "DAYBOOK", chain, fault.environment());
  EXPECT_EQ(daybook.finish(), EXIT_FAILURE);
  EXPECT_TRUE(fault.has_struck());
  EXPECT_FALSE(office.has_file("ARJRN101"));
  EXPECT_EQ(office.printed(), "");
  EXPECT_EQ(daybook.loaded(), "");
  EXPECT_TRUE(daybook.terminal_restored());
}

// A printer that takes nothing holds the journal for half a minute before its message; told to go, it goes at once.
TEST_F(ToldToGoTest, AReportHeldByAPrinterThatTakesNothingGoesAtOnce) {
  print_a_long_journal();

  for (const bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "a printer that takes nothing" : "a printer that nobody opens");
    std::filesystem::remove(office.path("printer"));
    ASSERT_EQ(mkfifo(office.path("printer").c_str(), 0600), 0);
    std::optional<Descriptor> printer;
    if (opened) printer.emplace(office.path("printer"), O_RDONLY | O_NONBLOCK);

    Process daybook(office, "DAYBOOK", chain);
    ASSERT_TRUE(daybook.settle());
    const auto told = std::chrono::steady_clock::now();
    kill(daybook.pid(), SIGTERM);
    EXPECT_EQ(daybook.finish(), EXIT_FAILURE);
    EXPECT_LT(std::chrono::steady_clock::now() - told, std::chrono::seconds(5));
    EXPECT_FALSE(office.has_file("ARJRN101"));
    EXPECT_EQ(daybook.loaded(), "");
    EXPECT_TRUE(daybook.terminal_restored());
  }
}

// Told to go halfway through a report to the screen, the journal leaves the operator's last whole report in place.
TEST_F(ToldToGoTest, AReportToTheScreenThatIsCutOffKeepsTheLastWholeOne) {
  print_a_long_journal();
  chain.report_options = "S";
  const std::string last_report = "The last whole report\n";
  std::ofstream(office.books_path("REPORT.101")) << last_report;

  for (const int write : {1, 3}) {
    SCOPED_TRACE(write == 1 ? "at its first piece" : "at its third");
    const Fault fault(office, "term", write, "REPORT.101.new");
    fault.arm();
    Process daybook(office, "DAYBOOK", chain, fault.environment());
    EXPECT_EQ(daybook.finish(), EXIT_FAILURE);
    EXPECT_TRUE(fault.has_struck());
    EXPECT_TRUE(read_file(office.books_path("REPORT.101")) == last_report) << "The last report was replaced";
    for (const auto& entry : std::filesystem::directory_iterator(office.books_path())) {
      EXPECT_FALSE(entry.path().filename().string().starts_with("REPORT.101.")) << entry.path();
    }
    EXPECT_EQ(daybook.loaded(), "");
  }
}

}  // namespace
}  // namespace kavlo
