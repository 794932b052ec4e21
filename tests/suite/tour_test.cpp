#include <algorithm>

#include "suite/stand_in/tasks.h"
#include "tests/suite/sample_office.h"

namespace kavlo {
namespace {

using testing::HasSubstr;

// The real executables on the sample books, from the sign-on to the shell.
class TourTest : public testing::Test {
 protected:
  void sign_on(const std::string& oper_code) {
    kavlo.emplace(office, Lines{"kavlo", "--operator", oper_code},
                  Environment{{"TMPDIR", office.path("")},
                              {"KAVLO_SUPPORT_OPERATOR", "900"},
                              {"KAVLO_TXNPATCH_CONSTANT", "100"},
                              {"KAVLO_BALPATCH_CONSTANT", "200"}});
  }

  void TearDown() override {
    if (HasFailure()) return;
    step("=Leave", "<Esc>");
    EXPECT_EQ(kavlo->finish(), 0);
    EXPECT_TRUE(kavlo->terminal_restored());
  }

  // Waits for a text, and then types. After one failure nothing more is waited for.
  void step(std::string_view text, std::string_view keys) {
    if (HasFailure()) return;
    ASSERT_TRUE(kavlo->shows(text)) << "waiting for: " << text;
    kavlo->type(keys);
  }

  void choose(std::string_view caption) {
    const auto wanted = std::ranges::find(all_tasks(), caption, &Task::caption) - all_tasks().begin();
    std::string keys;
    for (; chosen_ != wanted; chosen_ += chosen_ < wanted ? 1 : -1) keys += chosen_ < wanted ? "<Down>" : "<Up>";
    step("=Leave", keys);
    step(join("► ", caption), "<Enter>");
  }

  void start_report(std::string_view caption) {
    choose(caption);
    step("=Start now", "<F9>");
  }

  SampleOffice office;
  std::optional<Process> kavlo;

 private:
  std::ptrdiff_t chosen_ = 0;
};

TEST_F(TourTest, EachReportComesToTheScreenAndLeadsBackThroughItsOptions) {
  const std::pair<std::string_view, std::string_view> reports[] = {
      {"Average days to pay", "AVERAGE DAYS TO PAY"}, {"Receipt history", "Alder Creek Dairy"},
      {"Journal", "Bellwether Savings Bank"},         {"Charges of the period", "Carton redesign"},
      {"Receipts of the period", "Payment, check"},   {"Master file listing", "Carton redesign"},
      {"Removed receipts", "Driftwood Inn and Spa"},  {"Receipts and adjustments", "Foxglove Garden Centers"},
      {"Applied credits", "Juniper Ridge Coffee"},    {"Charges", "Winter carton artwork"},
  };
  sign_on("101");
  for (const auto& [caption, text] : reports) {
    start_report(caption);
    step(text, "<Esc>");
    step("=Start now", "<Esc>");
  }
  EXPECT_EQ(office.printed(), "");
}

TEST_F(TourTest, StatementsGoToTheScreenOrArePrintedAndMarked) {
  sign_on("101");
  start_report("Statements");
  step("the first to print", "230<Enter>");
  step("Copperline Bicycles", "<Esc>");

  start_report("Statements as of another date");
  step("if printing was successful", "<Enter>");
  step("The printout is at the end of", "");
  EXPECT_THAT(office.printed(), HasSubstr("Quillfeather Books"));
  EXPECT_THAT(office.dump("ARSTATM"), testing::ElementsAre(testing::EndsWith("Y")));
}

TEST_F(TourTest, TheEndOfPeriodRunAndTheEditListsEndAtTheirStandIns) {
  const std::pair<std::string_view, std::string_view> runs[] = {
      {"End-of-period run", "PERWRAP"},
      {"Post receipts and adjustments", "CASHPOST"},
      {"Post applied credits", "APPLPOST"},
      {"Post charges", "BILLPOST"},
  };
  sign_on("101");
  for (const auto& [caption, stand_in] : runs) {
    start_report(caption);
    step(stand_in, "<Enter>");
  }
  EXPECT_THAT(office.printed(), testing::ContainsRegex("JOURNAL.*PERIOD CHARGES.*PERIOD RECEIPTS.*MASTER FILE.*"
                                                       "Total Received.*Batch Totals.*Total charges"));
}

}  // namespace
}  // namespace kavlo
