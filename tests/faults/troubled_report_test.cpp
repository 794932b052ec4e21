// Real reports beside other workstations, and on disks and files that let them down.

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>
#include <set>

#include "datafiles/records/arinvbal.h"
#include "datafiles/records/artrans.h"
#include "platform/files.h"
#include "tests/faults/fault.h"

namespace kavlo {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kInvoices = 10'000;

std::string five_digits(int number) { return right_aligned(std::to_string(number), 5, '0'); }

std::string charge(int invoice, std::string_view description) {
  Artrans line(join("C0007", five_digits(invoice), "2612261201       1.001200.004000.00          O", description));
  line.tail_mark = kLiveTailMark;
  return line.record();
}

// The far end of a printer that is a pipe, and the paper that has come out of it so far.
class PipePrinter {
 public:
  explicit PipePrinter(const Office& office) : end_(office.path("printer"), O_RDONLY | O_NONBLOCK) {}

  // Takes what the report has sent, and tells whether there was anything.
  bool take_paper() {
    char bytes[1 << 16];
    const ssize_t count = read(end_.number(), bytes, sizeof bytes);
    paper.append(bytes, std::max<ssize_t>(count, 0));
    return count > 0;
  }

  [[nodiscard]] int number() const { return end_.number(); }

  std::string paper;

 private:
  Descriptor end_;
};

class TroubledReportTest : public testing::Test {
 protected:
  TroubledReportTest() {
    Lines charges;
    Lines balances;
    for (int invoice = 1; invoice <= kInvoices; ++invoice) {
      charges.push_back(charge(invoice, "Posters"));
      balances.push_back("0007" + five_digits(invoice));
    }
    office.load("ARTRANS", charges);
    office.load("ARINVBAL", balances);
    office.load("ARCTLGL", {" 2612"});
    chain.report_options = "        N1226P";
  }

  // The report ends at the menu after this error, and leaves the terminal as it found it.
  static void expect_error(Process& report, std::string_view error) {
    ASSERT_TRUE(report.shows(error));
    report.type(" ");
    EXPECT_EQ(report.finish(), 0);
    EXPECT_EQ(report.loaded(), "RCVPANEL");
    EXPECT_TRUE(report.terminal_restored());
  }

  Office office;
  ChainBlock chain = office.sign_on();
};

// The printer is a pipe, so the report gets only as far as the test lets it, and waits for it in between.
TEST_F(TroubledReportTest, WritersBesideAReportAreNotHeldUpAndNoLineIsSkippedOrRepeated) {
  ASSERT_EQ(mkfifo(office.path("printer").c_str(), 0600), 0);
  Process report(office, "OPENITEM", chain);
  PipePrinter printer(office);

  int writes = 0;
  for (; report.settle(); printer.take_paper()) {
    office.load("ARTRANS", {charge(1 + writes * 997 % kInvoices, "Late"), charge(kInvoices - writes, "Late")});
    if (++writes != 5) continue;
    report.type("<F10>");
    ASSERT_TRUE(report.wait_until(
        [&] { return !printer.take_paper() && report.screen().find("to continue") != std::string::npos; }));
    office.load("ARTRANS", {charge(1, "While suspended")});
    report.type("<F10>");
  }
  while (printer.take_paper()) continue;

  std::multiset<std::string> listed;
  for (const std::string& line : lines_of(printer.paper)) {
    if (line.find("Posters") != std::string::npos) listed.insert(line.substr(0, 5));
  }
  EXPECT_GT(writes, 5);
  EXPECT_EQ(listed.size(), kInvoices);
  EXPECT_EQ(std::set(listed.begin(), listed.end()).size(), kInvoices);
}

// A report that waits for a slow printer in the middle of a long invoice while another workstation balances it.
struct HeldReport {
  std::string program;
  std::string options;
  std::string line;    // a line of the invoice, whose first group tells which
  std::size_t lines;   // that it lists
  std::string totals;  // the last totals line

  friend void PrintTo(const HeldReport& report, std::ostream* out) {  // NOLINT(readability-identifier-naming)
    *out << report.program;
  }
};

class ReportBesideBalancingTest : public testing::TestWithParam<HeldReport> {
 protected:
  // An invoice of as many lines as can be balanced, all of one day: a charge of 99,800.00 and 998 receipts of 100.00,
  // each with its history. Its balance record says 100.00, where the lines leave nothing.
  ReportBesideBalancingTest() {
    Artrans line("C0007000012612261215   99800.001200.004000.00          OCharge");
    line.tail_mark = kLiveTailMark;
    Lines lines{line.record()};
    Lines copies;
    Lines history;
    for (int number = 2; number <= 999; ++number) {
      const std::string check = five_digits(number);
      line.set_record(join("R0007000012612261215     100.001010.001200.00", check, check, "RReceipt ", check));
      line.tail_mark = kLiveTailMark;
      lines.push_back(line.record());
      copies.push_back(join(line.record().substr(0, 50), blanks(8), check));
      history.push_back(join("0007", check, "26121500001     100.00     100.00   99800.002612", check));
    }
    office.load("ARTRANS", lines);
    office.load("ARTRSHST", copies);
    office.load("ARHIST", history);
    office.load("ARINVBAL", {"000700001     100.00261215"});
  }

  Office office;
};

// The printer is a pipe that the test empties only after the balancing. The report waits once the pipe is full, having
// read no further than what it holds.
TEST_P(ReportBesideBalancingTest, ListsEachLineOnceAsItStoodWhenTheReportCameToIt) {
  const HeldReport& held = GetParam();
  ASSERT_EQ(mkfifo(office.path("printer").c_str(), 0600), 0);
  ChainBlock chain = office.sign_on();
  chain.report_options = held.options;
  Process report(office, held.program, chain);
  PipePrinter printer(office);
  const int pipe_size = fcntl(printer.number(), F_GETPIPE_SZ);
  ASSERT_TRUE(report.wait_until([&] {
    int waiting = 0;
    return ioctl(printer.number(), FIONREAD, &waiting) == 0 && waiting == pipe_size;
  }));
  ASSERT_TRUE(report.settle());

  Process balancing(office, "REBALINV", office.sign_on());
  balancing.type("E<F4>7<Enter>1<F9><F2><Enter>0<F9>");
  ASSERT_TRUE(balancing.shows("Press <Enter> to change"));
  balancing.type("<Esc><Esc>");
  balancing.finish();
  ASSERT_EQ(Arinvbal(office.dump("ARINVBAL").at(0)).balance_amount.value(), Money());

  while (report.settle()) printer.take_paper();
  while (printer.take_paper()) continue;

  const std::regex invoice_line(held.line);
  const auto listed_in = [&](std::string_view part) {
    std::multiset<std::string> listed;
    for (const std::string& text : lines_of(part)) {
      if (std::smatch found; std::regex_search(text, found, invoice_line)) listed.insert(found[1]);
    }
    return listed;
  };
  ASSERT_THAT(listed_in(printer.paper.substr(0, pipe_size)).size(),
              testing::AllOf(testing::Gt(0), testing::Lt(held.lines)));
  const std::multiset<std::string> listed = listed_in(printer.paper);
  EXPECT_EQ(std::set(listed.begin(), listed.end()).size(), listed.size()) << "listed twice";
  EXPECT_EQ(listed.size(), held.lines);
  EXPECT_THAT(printer.paper, HasSubstr(held.totals));
}

std::vector<HeldReport> held_reports() {
  return {
      {"OPENITEM", "        N1226P", R"(^00001  12/15/26  (Charge|Receipt \d+))", 999,
       "Grand Totals                   99,800.00           99,800.00"},
      {"PAYTRAIL", "             ZZZZZ01001299     ZZZZZNP", R"(^(\d{5})   )", 998,
       "=\nTotals      99,800.00             99,800.00"},
  };
}

INSTANTIATE_TEST_SUITE_P(, ReportBesideBalancingTest, testing::ValuesIn(held_reports()),
                         [](const auto& test) { return test.param.program; });

TEST_F(TroubledReportTest, AFullPrinterWaitsForTheOperatorAndHoldsNobodyUp) {
  Process report(office, "OPENITEM", chain, {{"KAVLO_PRINTER", "/dev/full"}});
  ASSERT_TRUE(report.shows("Check the printer."));
  office.load("ARTRANS", {charge(1, "Late")});
  office.load("ARINVBAL", {"000800001"});
  report.type("<Enter>");
  ASSERT_TRUE(report.shows("Check the printer."));
  report.type("<Esc>");
  report.finish();
  EXPECT_EQ(report.loaded(), "RCVPANEL");
}

// A link to a full device would be refused in the books, so a limit on the size of files stands in for the disk.
TEST_F(TroubledReportTest, AFullDiskUnderTheReportFileIsError61AndEmptiesNothing) {
  const Lines removals(4000, "00072612261204      20.101200.000100.00");
  office.load("ARAUDIT", removals);
  chain.report_options = "S";
  Process report(office, office.write_script("confined", "ulimit -f 256; exec " + bin_folder() + "/PURGLIST"), chain);
  EXPECT_TRUE(report.shows("REPORT.101"));
  expect_error(report, "Error 61");
  EXPECT_EQ(office.dump("ARAUDIT").size(), removals.size());
}

TEST_F(TroubledReportTest, AFullDiskUnderTheWorkFileIsError61AndLeavesNoneBehind) {
  for (const int call : {1, 40}) {
    const Fault fault(office, "full", call);
    fault.arm();
    chain.report_options = "P";
    Process report(office, "DAYBOOK", chain, fault.environment());
    expect_error(report, "Error 61");
    EXPECT_FALSE(office.has_file("ARJRN101"));
    EXPECT_THAT(office.printed(), Not(HasSubstr("Grand Totals")));
  }
}

TEST_F(TroubledReportTest, ATruncatedOrOverwrittenFileIsError54AndGivesNoTotals) {
  const std::string path = office.books_path("ARTRANS.DAT");
  const std::string sound = read_file(path).value();
  std::string overwritten = sound;
  const std::string line = charge(kInvoices / 2, "Posters");
  for (std::size_t at = sound.find(line); at != std::string::npos; at = sound.find(line, at + 1))
    overwritten[at + 27] = '7';

  for (const std::string& damaged : {sound.substr(0, sound.size() / 2), overwritten}) {
    replace_file(path, damaged, Durability::kCached);
    Process report(office, "OPENITEM", chain);
    expect_error(report, "Error 54");
    EXPECT_THAT(office.printed(), Not(HasSubstr("Grand Totals")));
  }
}

TEST_F(TroubledReportTest, TooFewOpenFilesAreError111) {
  Process report(office, office.write_script("confined", "ulimit -n 30; exec " + bin_folder() + "/CASHLIST"), chain);
  expect_error(report, "Error 111");
}

}  // namespace
}  // namespace kavlo
