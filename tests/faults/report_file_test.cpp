// What the operator's report file holds after a real run to the screen that fails, or that is told to go, in a program
// of each error exit: the master listing's and the statements' own.

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "datafiles/records/arctl.h"
#include "datafiles/records/arstatm.h"
#include "datafiles/records/artrans.h"
#include "datafiles/records/client.h"
#include "platform/files.h"
#include "tests/faults/fault.h"

namespace kavlo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kLastReport = "The last whole report\n";

std::string five_digits(int number) { return right_aligned(std::to_string(number), 5, '0'); }

struct ScreenRun {
  std::string_view program;
  // Books in which the run fails at `failing`, after `listed` and before `unlisted`.
  std::function<void(const Office&, int failing)> make_books;
  std::string_view options;
  std::string_view parameter;
  std::string_view keys;  // at the start
  int error;
  std::string_view listed;
  std::string_view unlisted;
};

// Client 0007's invoices, each with a charge and a balance record but invoice `failing`, which has no balance.
void invoices(const Office& office, int failing) {
  Lines charges;
  Lines balances;
  for (int invoice = 1; invoice <= 2000; ++invoice) {
    Artrans line(join("C0007", five_digits(invoice), "2612261201       1.001200.004000.00          OPosters"));
    line.tail_mark = kLiveTailMark;
    charges.push_back(line.record());
    if (invoice != failing) balances.push_back("0007" + five_digits(invoice));
  }
  office.load("ARTRANS", charges);
  office.load("ARINVBAL", balances);
  office.load("ARCTLGL", {" 2612"});
}

// A statement for each of clients 0001 to 0300 but `failing`, whose print file ends before its closing record.
void statements(const Office& office, int failing) {
  Arctl layout;
  layout.last_detail_line = "55";
  for (int age = 1; age <= 4; ++age) layout.age_days(age) = right_aligned(std::to_string(30 * age), 3, '0');
  layout.detail_style = "G";
  office.add(layout);
  Arstatm run;
  run.date_text = "December 31, 2026";
  run.statement_date = "261231";
  run.printed = "N";
  office.add(run);

  Lines records;
  for (int number = 1; number <= 300; ++number) {
    Client client;
    client.number = five_digits(number).substr(1);
    client.name = join("Client ", client.number.text());
    client.ae = "400";
    office.add(client);
    records.push_back(join(' ', client.number.text()));
    records.push_back(
        join(" O00100261215C", left_aligned("Studio time", 50), "Y", std::string(5, ' '), right_aligned("100.00", 11)));
    if (number == failing) break;
    records.push_back(join(" $$END", right_aligned("100.00", 11)));
  }
  office.load("ARSTPTR", records);
}

const ScreenRun kScreenRuns[] = {
    {"OPENITEM", invoices, "        N1226S", "", "", 88, "00002", "00004"},
    {"NOTICES", statements, "S", "R", "<Enter>", 90, "Client 0002", "Client 0004"},
};

class ReportFileTest : public testing::Test {
 protected:
  void start(const ScreenRun& run, int failing, const Environment& environment = {}) {
    run.make_books(office, failing);
    chain.report_options = run.options;
    chain.parameter = run.parameter;
    std::ofstream(office.books_path("REPORT.101")) << kLastReport;
    report.emplace(office, std::string(run.program), chain, environment);
    if (!run.keys.empty()) report->type(run.keys);
  }

  void expect_no_draft() const {
    for (const auto& entry : std::filesystem::directory_iterator(office.books_path())) {
      EXPECT_FALSE(entry.path().filename().string().starts_with("REPORT.101.")) << entry.path();
    }
  }

  Office office;
  ChainBlock chain = office.sign_on();
  std::optional<Process> report;
};

// The operator has seen the error report, and the viewer is not loaded: the file shows where the run stopped.
TEST_F(ReportFileTest, ARunToTheScreenThatFailsLeavesWhatItListedUpToTheError) {
  for (const ScreenRun& run : kScreenRuns) {
    SCOPED_TRACE(run.program);
    start(run, 3);
    ASSERT_TRUE(report->shows(join("Error ", std::to_string(run.error), ' ')));
    report->type(" ");
    EXPECT_EQ(report->finish(), 0);
    EXPECT_EQ(report->loaded(), chain.menu);
    EXPECT_THAT(office.report_file(), AllOf(HasSubstr(run.listed), Not(HasSubstr(run.unlisted))));
    expect_no_draft();
  }
}

// Told to go halfway, a run to the screen leaves the operator's last whole report in place.
TEST_F(ReportFileTest, ARunToTheScreenThatIsToldToGoKeepsTheLastWholeReport) {
  for (const ScreenRun& run : kScreenRuns) {
    SCOPED_TRACE(run.program);
    const Fault fault(office, "term", 1, "REPORT.101.new");
    fault.arm();
    start(run, 0, fault.environment());
    EXPECT_EQ(report->finish(), EXIT_FAILURE);
    EXPECT_TRUE(fault.has_struck());
    EXPECT_EQ(office.report_file(), kLastReport);
    expect_no_draft();
    EXPECT_EQ(report->loaded(), "");
  }
}

}  // namespace
}  // namespace kavlo
