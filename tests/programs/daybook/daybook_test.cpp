/*
 * Checks the journal that lists each transaction of the accounting period under its debit and its
 * credit account, with totals for each account and for the whole. The tests post transactions
 * through the shared period fixture, run the program for the screen (S) or the printer (P), and
 * compare the text, the program loaded next and the options left for it. Every way out is covered:
 * a complete journal, Esc halfway, nothing to list, and a period that cannot be used.
 */
#include "programs/daybook/daybook.h"

#include "tests/programs/end_of_period/period_books.h"

namespace kavlo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class DaybookTest : public PeriodBooksTest {
 protected:
  DaybookTest() {
    // Account 4000.00 is left out on purpose, so that the first test can expect "*** Not in file
    // ***" in place of its name.
    office.load("GLACCTNN", {"0100.00Cash                          N", "1200.00Receivables                   N"});
  }

  // After the code come client, invoice, date, amount, a note, the debit account and the credit
  // account. One receipt therefore gives two journal lines, 10.00 debit under 0100.00 and 10.00
  // credit under 1200.00.
  const Posted receipt{"RR", "0310", "00001", "261105", "10.00", "", "0100.00", "1200.00"};
};

// Rows that must not appear carry 900.00, so a single one slipping through would upset the totals.
// They are production and media billing, dates one day outside November, and an entry with neither
// account. An entry with one account blank is kept, with that side listed first under an empty
// account. The debits, 0.10 + 1,255.00 - 19.10 + 0.00, and the credits, 5.00 + 0.00 + 1,251.10 -
// 20.10, both come to 1,236.00.
TEST_F(DaybookTest, ListsBothSidesOfThePeriodsTransactionsByAccountAndClient) {
  post({
      {"RR", "0420", "00007", "261118", "1250.00", "", "0100.00", "1200.00"},
      {"CO", "0420", "00008", "261102", "-20.10"},
      {"WA", "0999", "00009", "261130", "0.10", "", "", "1200.00"},
      {"OU", "0310", "OVPY1", "261109", "5.00", "", "0100.00", ""},
      {"T?", "0310", "00002", "261110", "1.00", "", "1200.00", "1200.00"},
      {"OU", "0310", "OVPY2", "261109", "900.00", "no accounts", "", ""},
      {"CP", "0310", "00003", "261101", "900.00", "production billing"},
      {"CM", "0310", "00004", "261101", "900.00", "media billing"},
      {"CO", "0310", "00005", "261031", "900.00", "the period before"},
      {"CO", "0310", "00006", "261201", "900.00", "the period after"},
  });

  // clang-format off
  EXPECT_EQ(condensed(lines_of(run<Daybook>("S"))), (Lines{
      "<setup>",
      "26DEC26  10:30                              ACCOUNTS RECEIVABLE JOURNAL                                    Page    1",
      "TS                                                Tidewater Studio                                                  ",
      "<2 blank>",
      "Accounting period: November 26 ",
      "<1 blank>",
      "GL                                                      Trans.                Operator          Debit         Credit",
      "Account  Client # and Name                Inv #  Chk #  Date            From  Ent/Post         Amount         Amount",
      "-------  -------------------------------  -----  -----  --------        ----  --------  -------------  -------------",
      "         0310  Marlow Optics              OVPY1         11/09/26        UNAP   101/202           0.00           5.00",
      "         0999  *** Not in file ***        00009         11/30/26        ADJ    101/202           0.10           0.00",
      "                                                                                        -------------  -------------",
      "         Totals for *** Not in file ***                                                          0.10           5.00",
      "<2 blank>",
      "0100.00  0310  Marlow Optics              OVPY1         11/09/26        UNAP   101/202           5.00           0.00",
      "         0420  Quayside Chandlery and Ro  00007  7714   11/18/26        RCPT   101/202       1,250.00           0.00",
      "                                                                                        -------------  -------------",
      "         Totals for Cash                                                                     1,255.00           0.00",
      "<2 blank>",
      "1200.00  0310  Marlow Optics              00002         11/10/26               101/202           1.00           0.00",
      "         0310                             00002         11/10/26               101/202           0.00           1.00",
      "         0420  Quayside Chandlery and Ro  00007  7714   11/18/26        RCPT   101/202           0.00       1,250.00",
      "         0420                             00008         11/02/26        OT     101/202         -20.10           0.00",
      "         0999  *** Not in file ***        00009         11/30/26        ADJ    101/202           0.00           0.10",
      "                                                                                        -------------  -------------",
      "         Totals for Receivables                                                                -19.10       1,251.10",
      "<2 blank>",
      "4000.00  0420  Quayside Chandlery and Ro  00008         11/02/26        OT     101/202           0.00         -20.10",
      "                                                                                        -------------  -------------",
      "         Totals for *** Not in file ***                                                          0.00         -20.10",
      "<3 blank>",
      "                                                                                        =============  =============",
      "         Grand Totals for all accounts                                                       1,236.00       1,236.00",
      "<15 blank>",
      "RCPT=Receipt           OT  =Other manual charge           CRIN=Credit invoice applied           ADJ=Adjustment (misc)",
      "DISC=Discount          OVPY=Overpayment applied           UNAP=Unapplied credit                 FIN=Finance charge",
      "<end>\f"}));
  // clang-format on
  EXPECT_EQ(station.loaded(), "VQSDISPL");
  // The options stay in the chain when the report goes on to the display program; the ways out to
  // the menu clear them, as the last test checks.
  EXPECT_EQ(station.chain.report_options, "S");
  EXPECT_FALSE(office.has_file("ARJRN101"));
}

// The 46 receipts give 46 lines under 0100.00, one more than page one holds. The 46th opens page
// two with its account and name columns blank but its client number still printed.
TEST_F(DaybookTest, RepeatsNeitherAccountNorNameAfterAPageBreak) {
  post(std::vector(46, receipt));
  station.settings->date_order = DateOrder::kDayFirst;
  const std::vector<Lines> pages = pages_of(run<Daybook>("S"));

  ASSERT_EQ(pages.size(), 3);
  EXPECT_EQ(body_of(pages[0]).size(), 45 + 3);
  EXPECT_THAT(body_of(pages[0]).back(), StartsWith("DISC=Discount"));
  EXPECT_THAT(body_of(pages[1])[0], StartsWith("         0310                             00001  7714   05/11/26"));
  EXPECT_THAT(body_of(pages[1])[5], StartsWith("1200.00  0310  Marlow Optics"));
}

// Esc at the second poll stops the journal after one line. Account and grand totals cover just
// that line, so debit is 10.00 and credit 0.00: the two sides balance only in a journal that ran
// to its end.
TEST_F(DaybookTest, TotalsWhatWasPrintedBeforeEsc) {
  post({receipt, receipt});
  station.type_at_poll(2, "<Esc>");
  run<Daybook>("P");

  EXPECT_THAT(
      condensed(body_of(pages_of(office.printed()).at(0))),
      ElementsAre(StartsWith("0100.00"), EndsWith("-----"), HasSubstr("Totals for Cash"), "<3 blank>",
                  EndsWith("====="), EndsWith(" 10.00           0.00"), "<1 blank>", join(kTerminatedMessage, ' '),
                  "<34 blank>", StartsWith("RCPT="), StartsWith("DISC="), "<end>"));
  EXPECT_EQ(station.loaded(), "VQSROPTS");
  EXPECT_EQ(station.chain.report_options, "P");
}

// The one posted entry is production billing, which the journal skips, so the program finds
// nothing to list although the transaction file is not empty.
TEST_F(DaybookTest, SaysSoAndReturnsToTheMenuWhenThereIsNothingToJournal) {
  post({{"CP", "0310", "00001", "261101", "900.00"}});
  run<Daybook>("S");
  EXPECT_TRUE(station.shows("No transactions in current accounting period...press <Esc>..."));
  EXPECT_EQ(station.beeps(), 1);
  // Enter is accepted here even though the message asks for Esc.
  station.type("<Enter>");

  EXPECT_EQ(office.report_file(), "");
  EXPECT_EQ(station.loaded(), "RCVPANEL");
}

// The transaction is dated in month 13 to match the bad period 2613. The refusal must therefore
// come from checking the period itself, not from finding no transactions.
TEST_F(DaybookTest, RefusesABadOrMissingPeriodAndLeavesNoWorkFile) {
  post({{"CO", "0310", "00001", "261301", "1.00"}});
  // The first entry has a blank ahead of the period because the period does not start in the
  // record's first column. The second leaves the control file without a record, which gives the
  // same error that the charge listing shows when the file is missing.
  for (const auto& [control, error] : {std::pair{Lines{" 2613"}, "Error 95 "}, {Lines{}, "Error 248 "}}) {
    office.remove_file("ARCTLGL");
    office.load("ARCTLGL", control);
    run<Daybook>("P");
    EXPECT_TRUE(station.shows(error));
    station.type(" ");

    EXPECT_EQ(station.loaded(), "RCVPANEL");
    EXPECT_EQ(station.chain.report_options, "");
    EXPECT_FALSE(office.has_file("ARJRN101"));
  }
}

}  // namespace
}  // namespace kavlo
