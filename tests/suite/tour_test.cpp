/*
 * Takes an operator's way through the suite in one terminal session for each test. sign_on must
 * come first, because it starts the process that all the other helpers use. step waits for a text
 * before it types, so that keys do not reach a program that is not ready for them; choose moves
 * the menu's mark, and start_report goes on through the options. TearDown leaves from the menu, so
 * a test has to end there.
 */
#include <algorithm>
#include <ctime>

#include "suite/stand_in/tasks.h"
#include "tests/suite/sample_office.h"

namespace kavlo {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The real executables on the sample books, from the sign-on to the shell.
class TourTest : public testing::Test {
 protected:
  void sign_on(const std::string& oper_code) {
    // The programs get a time zone in which it is about noon, so that the day's passwords last for the test.
    const std::time_t now = std::time(nullptr);
    const std::tm utc = *std::gmtime(&now);
    // The number in a TZ string counts hours west of UTC. At 15 hours UTC the zone is UTC3, three
    // hours behind, and at 2 hours it is UTC-10, ten hours ahead; both make it 12.
    zone = "UTC" + std::to_string(utc.tm_hour - 12);
    kavlo.emplace(office, Lines{"kavlo", "--operator", oper_code},
                  Environment{{"TMPDIR", office.path("")},
                              {"TZ", zone},
                              {"KAVLO_SUPPORT_OPERATOR", "900"},
                              {"KAVLO_TXNPATCH_CONSTANT", "100"},
                              {"KAVLO_BALPATCH_CONSTANT", "200"}});
  }

  // As the tour tells the support operator to work it out.
  [[nodiscard]] std::string todays_password(std::string_view format) const {
    // Must run in the same zone as the programs, or it could give the day before or after theirs.
    Process date(office, {"/bin/date", join('+', format)}, {{"TZ", zone}});
    EXPECT_EQ(date.finish(), 0);
    return lines_of(date.screen()).front();
  }

  void TearDown() override {
    // After a failure the session may be at any screen, or may never have started, so nothing can
    // be expected of it.
    if (HasFailure()) return;
    step("=Leave", "<Esc>");
    EXPECT_EQ(kavlo->finish(), 0);
    EXPECT_TRUE(kavlo->terminal_restored());
  }

  // Waits for a text, and then types. After one failure nothing more is waited for.
  void step(std::string_view text, std::string_view keys) {
    // A failed ASSERT returns from step only, and the test goes on to its next line. This check
    // makes the remaining steps do nothing instead of waiting in vain one after the other.
    if (HasFailure()) return;
    ASSERT_TRUE(kavlo->shows(text)) << "waiting for: " << text;
    kavlo->type(keys);
  }

  void choose(std::string_view caption) {
    // A caption that is not in the list gives the position past the last one, and the wait for the
    // marked caption below then fails.
    const auto wanted = std::ranges::find(all_tasks(), caption, &Task::caption) - all_tasks().begin();
    std::string keys;
    // chosen_ follows the menu's mark from one call to the next, since the menu keeps its place.
    // To get from position 2 to position 5 it types Down three times.
    for (; chosen_ != wanted; chosen_ += chosen_ < wanted ? 1 : -1) keys += chosen_ < wanted ? "<Down>" : "<Up>";
    step("=Leave", keys);
    // Enter is typed only once the mark is seen at the caption, so a miscount cannot start another
    // task.
    step(join("► ", caption), "<Enter>");
  }

  void start_report(std::string_view caption) {
    choose(caption);
    step("=Start now", "<F9>");
  }

  SampleOffice office;
  std::optional<Process> kavlo;
  std::string zone;  // the programs' time zone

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
    // The first Esc left the report for its options, and this one goes on to the menu, where the
    // next choice starts.
    step("=Start now", "<Esc>");
  }
  EXPECT_EQ(office.printed(), "");
}

TEST_F(TourTest, StatementsGoToTheScreenOrArePrintedAndMarked) {
  sign_on("101");
  // Statements is the first choice and marked from the start, so choose is not needed and chosen_
  // stays right at 0.
  step("► Statements", "<Enter>");
  step("=Start now", "<Enter>");
  step("the first to print", "<Enter>");
  step("Alder Creek Dairy", "<PgDn>");
  step("10%", "<Esc>");
  step("=Leave", "");

  start_report("Statements as of another date");
  step("if printing was successful", "<Enter>");
  step("The printout is at the end of", "");
  EXPECT_THAT(office.printed(), HasSubstr("Quillfeather Books"));
  // Enter confirmed that the printing was successful, and the Y at the end of the record is the
  // mark this leaves.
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
  // One pattern over the whole printout also checks the order: the four reports of the
  // end-of-period run come first, then the totals of the three edit lists as they were started.
  EXPECT_THAT(office.printed(), testing::ContainsRegex("JOURNAL.*PERIOD CHARGES.*PERIOD RECEIPTS.*MASTER FILE.*"
                                                       "Total Received.*Batch Totals.*Total charges"));
}

TEST_F(TourTest, BalancingTheInvoiceLeadsToItsAuditListWhichCanBeHadAgain) {
  sign_on("101");
  choose("Balance an invoice");
  step("Press the E key", "e");
  step("=Search", "<F4>230<Enter>24095<Enter>");
  // The recorded balance of 4820.00 is 540.00 too high, so it is changed to 4280.00.
  step("4820.00", "<F2><Enter>4280<F9>");
  step("=Chg", "<Esc>");
  step("=Search", "<Esc>");
  // Nothing was chosen at the menu in between: leaving the balancing program leads to the options
  // of its audit list.
  step("=Start now", "<F9>");
  step("Press a Y", "y");
  step("=Leave", "");

  // The sample's own earlier repair comes first. The end of the list, as a screen shows it, has the invoice before and
  // after.
  Lines printed = lines_of(office.printed());
  Lines changes;
  std::ranges::copy_if(printed, std::back_inserter(changes),
                       [](const auto& line) { return line.starts_with("CHANGED"); });
  ASSERT_EQ(changes.size(), 2U);
  EXPECT_THAT(changes[0], testing::ContainsRegex("INVOICE : 24101 .* CHANGED ON 12-15-26 14:32 BY 900"));
  EXPECT_THAT(changes[1], HasSubstr("INVOICE : 24095"));
  const Lines screenful(printed.end() - (kScreenRows - 1), printed.end());
  for (const char* text : {"CHANGED FROM   CLIENT : 0230  INVOICE : 24095", "Invoice Balance     4820.00",
                           "TO             CLIENT : 0230  INVOICE : 24095", "Invoice Balance     4280.00"}) {
    EXPECT_THAT(screenful, Contains(HasSubstr(text)));
  }

  start_report("Invoice balancing audit");
  // The second list has no new change in it. The a asks for all records and leads back to the
  // options, where F9 starts the third list.
  step("Press a Y", "a");
  step("=Start now", "<F9>");
  step("Press a Y", "y");
  step("The printout is at the end of", "");

  // Once as a new change, not at all in the second list, and again among all the records.
  printed = lines_of(office.printed());
  EXPECT_THAT(printed, Contains(HasSubstr("Invoice Balance     4280.00")).Times(2));
  EXPECT_THAT(printed, Contains(HasSubstr("VERIFICATION LIST")).Times(3));
  // Looks at the balance file itself, as the lists could be right without the record having been
  // changed.
  EXPECT_THAT(office.dump("ARINVBAL"), Contains(testing::StartsWith("023024095    4280.00")));
}

TEST_F(TourTest, TheSupportOperatorGetsIntoBothPatchScreens) {
  sign_on("900");
  // sign_on makes 900 the support operator and sets the constants 100 and 200. On the 26th the
  // passwords are therefore A126Z and A226Z.
  for (const auto& [caption, password, search] : {std::tuple("Patch transactions", "A1%dZ", "<F4><Enter>230<F9>"),
                                                  std::tuple("Patch invoice balances", "A2%dZ", "<F4>230<F9>")}) {
    choose(caption);
    step("DANGER", "<Enter>");
    step("Pass Word", join(todays_password(password), "<Enter>"));
    step("=Search", search);
    step("Copperline Bicycles", "<Esc>");
    step("=Search", "<Esc>");
  }
}

}  // namespace
}  // namespace kavlo
