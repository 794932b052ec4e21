/*
 * Runs the Openitem report on books of November 2026 and compares its lines, totals and page
 * breaks. The fixture supplies the invoice balance records; a test posts transactions, adds
 * credits and finance marks where it needs them, and starts the report with one string of options.
 * Posting adds to the file, so several calls build up one set of books. The amounts left out of a
 * listing are mostly 900.00, so that one taken in by mistake would upset the totals.
 */
#include "programs/openitem/openitem.h"

#include "tests/programs/end_of_period/period_books.h"

namespace kavlo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The range of clients, whether only credits, the period, and the destination.
constexpr const char* kAllActivity = "        N1126S";
// The eight blanks are the first and the last client, four characters each, and a blank one leaves
// that end open. Y takes the place of N for credits only.
constexpr const char* kOnlyCredits = "        Y1126S";

class OpenitemTest : public PeriodBooksTest {
 protected:
  OpenitemTest() {
    // Client and invoice number, and for 0530 a U in column 89, which has the charges of that
    // invoice shown as one line. An invoice that is missing here stops the report, so a test may
    // post only to these five numbers unless it wants the error.
    office.load("ARINVBAL", {"031000001", "031000002", "042000003", "099900004", left_aligned("053000005", 88) + 'U'});
  }

  static std::string credit(std::string_view client, std::string_view date, std::string_view amount,
                            std::string_view receipt, char flag = ' ') {
    // The period is the first four digits of the date: 261121 belongs to 2611. The flag has to
    // land in column 87, which is why the rest is padded to 86.
    return left_aligned(join(client, date.substr(0, 4), date, left_aligned(amount, 16), receipt, "On account"), 86) +
           flag;
  }

  // The first page alone, without its heading. It throws if the report has no page.
  Lines listed(const char* options) { return body_of(pages_of(run<Openitem>(options)).at(0)); }

  // Of the invoice whose charges are shown as one line.
  const std::vector<Posted> staged_charges{
      {"CP", "0530", "00005", "261001", "99999999.99", "Deposit"},
      {"RR", "0530", "00005", "261002", "99999999.99", "Deposit paid"},
      {"CM", "0530", "00005", "261003", "-0.99", "Rebate"},
      {"CF", "0530", "00005", "261004", "2.00", "Interest"},
      {"CO", "0530", "00005", "261105", "50.00", "Completion"},
      {.kind = "CP", .client = "0530", .invoice = "00005", .date = "261106", .amount = "900.00", .live = false},
      {"CP", "0530", "00005", "261207", "900.00", "the period after"},
  };
};

TEST_F(OpenitemTest, ListsEachInvoiceWithItsBalanceAndThenTheClientsCredits) {
  // Posted out of order, yet invoice 00001 is listed by date, and its balance, 1250.00 - 1000.00 +
  // 3.75 = 253.75, stands on its last line. The XR and OU entries, the payment of December and the
  // record that is not live are left out. The credit note has no discount amount and gets no
  // discount line, whatever its date says.
  post({
      {"RR", "0310", "00001", "261120", "1000.00", "Payment"},
      {"CP", "0310", "00001", "261002", "1250.00", "Catalogue", "", "", "25.00", "261012"},
      {"FF", "0310", "00001", "261130", "3.75", "Late"},
      {"XR", "0310", "00001", "261121", "900.00", "reversing entry"},
      {"RR", "0310", "00001", "261201", "900.00", "the period after"},
      {.kind = "RR", .client = "0310", .invoice = "00001", .date = "261122", .amount = "900.00", .live = false},
      {"CM", "0310", "00002", "261103", "80.00", "Poster sites", "", "", "1.60", "261113"},
      {"OU", "0420", "OVPY1", "261121", "30.00", "no line of its own"},
      {"CO", "0999", "00004", "261104", "-5.00", "Credit note", "", "", "", "260000"},
  });
  // Just the first of these is listed: the second carries the flag I, and the third belongs to the
  // period after. It counts as applied, so the client's balance is -30.00.
  office.load("ARUNAPCR", {credit("0420", "261121", "30.00", "00001"), credit("0420", "261122", "900.00", "00002", 'I'),
                           credit("0420", "261201", "900.00", "00003")});
  // These clients get the asterisk after "Client Totals", and the asterisk calls for the note at
  // the foot of the page.
  office.load("ARCLFIN", {"0310", "0999"});

  // clang-format off
  EXPECT_EQ(condensed(lines_of(run<Openitem>(kAllActivity))), (Lines{
      "<setup>",
      "26DEC26  10:30                                     A/R MASTER FILE LISTING                                           Page    1",
      "TS                                                     Tidewater Studio                                                       ",
      "<2 blank>",
      "All Clients , all activity through period 11-26",
      "<1 blank>",
      "Clnt                                                                          Prt                       Finance",
      "Inv      Date    Description                                      Charge Amt  Inv    Amt Applied         Charge        Balance",
      "-----  --------  --------------------------------------------  -------------  ---  -------------  -------------  -------------",
      "0310   Marlow Optics                      ",
      "00001  10/02/26  Catalogue                                          1,250.00   Y                                ",
      "                         25.00 Discount  Exp 10/12/26                                                           ",
      "00001  11/20/26  Payment                                                                1,000.00                ",
      "00001  11/30/26  Late                                                                                      3.75         253.75",
      "00002  11/03/26  Poster sites                                          80.00   Y                                ",
      "                          1.60 Discount  Exp 11/13/26                                                                    80.00",
      "                                                               -------------       -------------  -------------  -------------",
      "                                    Client Totals*                  1,330.00            1,000.00           3.75         333.75",
      "<1 blank>",
      "0420   Quayside Chandlery and Rope Walk   ",
      "       11/21/26  On account                                                                30.00                        -30.00",
      "                                                               -------------       -------------  -------------  -------------",
      "                                    Client Totals                       0.00               30.00           0.00         -30.00",
      "<1 blank>",
      "0999   *** Not in file ***                ",
      "00004  11/04/26  Credit note                                           -5.00   Y                                         -5.00",
      "                                                               -------------       -------------  -------------  -------------",
      "                                    Client Totals*                     -5.00                0.00           0.00          -5.00",
      "<2 blank>",
      "                                                               -------------       -------------  -------------  -------------",
      "                                    Grand Totals                    1,325.00            1,030.00           3.75         298.75",
      "                                                               =============       =============  =============  =============",
      "<26 blank>",
      "* Client Totals may be subject to finance charges that are calculated when receipts for the client are entered.",
      "<end>\f"}));
  // clang-format on
}

TEST_F(OpenitemTest, ConsolidatesAnInvoicesChargesWithoutLosingWhatLiesBetweenThem) {
  post(staged_charges);
  // The three charges make 99,999,999.99 - 0.99 + 50.00 = 100,000,049.00, shown with the date and
  // text of the last one. The sum is too wide for its column, hence the percent sign before it.
  // The payment and the interest dated between the charges keep their own lines, and the balance
  // is 100,000,049.00 - 99,999,999.99 + 2.00 = 51.01.
  const Lines lines = listed(kAllActivity);

  // clang-format off
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6), (Lines{
      "0530   Tern Bakery                        ",
      "00005  11/05/26  Completion                                    %100,000,049.00   Y                                ",
      "00005  10/02/26  Deposit paid                                                      99,999,999.99                ",
      "00005  10/04/26  Interest                                                                                  2.00          51.01",
      "                                                               -------------       -------------  -------------  -------------",
      "                                    Client Totals             100,000,049.00       99,999,999.99           2.00          51.01"}));
  // clang-format on
}

TEST_F(OpenitemTest, ListsOnlyCreditsIfAskedAndConsolidatesNoneOfThem) {
  post(staged_charges);
  // Goes into the same file as the staged charges. The credits are then the rebate and this entry,
  // -0.99 - 4.00 = -4.99; the payment of type RR is not among them, though it lowers the balance
  // in the full listing.
  post({{"TI", "0530", "00005", "261110", "4.00", "Credit applied"}});

  // clang-format off
  EXPECT_EQ(condensed(listed(kOnlyCredits)), (Lines{
      "0530   Tern Bakery                        ",
      "00005  10/03/26  Rebate                                                -0.99   Y                                ",
      "00005  11/10/26  Credit applied                                                             4.00                         -4.99",
      "                                                               -------------       -------------  -------------  -------------",
      "                                    Client Totals                      -0.99                4.00                         -4.99",
      "<2 blank>",
      "                                                               -------------       -------------  -------------  -------------",
      "                                    Grand Totals                       -0.99                4.00                         -4.99",
      "                                                               =============       =============  =============  =============",
      "<end>"}));
  // clang-format on
}

TEST_F(OpenitemTest, AClientWithoutALineToShowStillGetsItsCreditsAndTotals) {
  // A plain charge is no credit, so the client's one invoice yields no line in this run.
  post({{"CP", "0310", "00001", "261102", "10.00"}});
  office.load("ARUNAPCR", {credit("0310", "261121", "30.00", "00001")});

  EXPECT_THAT(run<Openitem>(kOnlyCredits),
              AllOf(HasSubstr("On account"), HasSubstr("Grand Totals"), Not(HasSubstr("No A/R Master"))));
}

TEST_F(OpenitemTest, KeepsToTheRangeOfClientsAndThenOffersItAgain) {
  post({{"CP", "0310", "00001", "261102", "1.00"},
        {"CP", "0420", "00003", "261102", "1.00"},
        {"CP", "0999", "00004", "261102", "1.00"}});

  // An open end of the range takes in 0999, which is not even in the client file. The line break
  // before 0310 ties the check to the place where a client's lines begin.
  EXPECT_THAT(run<Openitem>("0311    N1126S"),
              AllOf(HasSubstr("\nFor Clients 0311 thru     , all activity through period 11-26\n"),
                    Not(HasSubstr("\n0310")), HasSubstr("\n0420"), HasSubstr("\n0999")));

  // No client lies between 0311 and 0419, so the message takes the place of the listing. The same
  // options come back behind a mark for the next program.
  run<Openitem>("03110419N1126P");
  EXPECT_THAT(office.printed(), HasSubstr(join("\n \n \n", blanks(49), "** No A/R Master to print **")));
  EXPECT_EQ(station.loaded(), "VQSROPTS");
  EXPECT_EQ(station.chain.report_options, join(kOptionsUsedMark, "03110419N1126P"));
}

TEST_F(OpenitemTest, CarriesAnInvoiceOverAPageAndNotesFinanceChargesOnlyWhereTheyAreMarked) {
  office.load("ARCLFIN", {"0310"});
  post({{"CP", "0310", "00001", "261102", "1.00"}});
  // Together with the lines of client 0310 and the charge posted next, these fill the first page
  // exactly, so that the discount line of the last charge falls on the second.
  post(std::vector(42, Posted{"CP", "0420", "00003", "261102", "1.00"}));
  post({{"CP", "0420", "00003", "261103", "1.00", "Last on the page", "", "", "0.02", "261113"}});
  const std::vector<Lines> pages = pages_of(run<Openitem>(kAllActivity));

  ASSERT_EQ(pages.size(), 2);
  EXPECT_THAT(Lines(pages[0].end() - 3, pages[0].end()),
              ElementsAre(HasSubstr("Last on the page"), " ", StartsWith("* Client Totals may be subject")));
  EXPECT_THAT(body_of(pages[1])[0], StartsWith("0420   Quayside"));
  // The invoice's balance, 42 + 1 = 43.00, waits for its last line, which here is the discount on
  // the new page, below the repeated name of the client.
  EXPECT_THAT(body_of(pages[1])[1], AllOf(HasSubstr("0.02 Discount"), EndsWith(" 43.00")));
  // The marked client 0310 is on the first page, so the second has neither an asterisk nor the
  // note.
  EXPECT_THAT(pages[1], Not(Contains(HasSubstr("*"))));
}

TEST_F(OpenitemTest, EscClosesTheInvoiceAsFarAsItWasListed) {
  post(std::vector(3, Posted{"CP", "0310", "00001", "261102", "1.00"}));
  // The fourth poll follows the second line. The third charge is never listed, and the balance and
  // both totals come to 2.00.
  station.type_at_poll(4, "<Esc>");  // before and after each line

  EXPECT_THAT(
      condensed(listed(kAllActivity)),
      ElementsAre(StartsWith("0310"), EndsWith(" "), EndsWith(" 2.00"), EndsWith("---"), EndsWith(" 2.00"), "<2 blank>",
                  EndsWith("---"), EndsWith(" 2.00"), EndsWith("==="), join(kTerminatedMessage, "<end>")));
  EXPECT_EQ(station.loaded(), "VQSROPTS");
}

TEST_F(OpenitemTest, StopsAtAnInvoiceWithoutABalanceRecordAndAtAMissingFile) {
  // Invoice 00077 has no record in ARINVBAL, while 00001 has one and gives no cause to stop.
  post({{"CP", "0310", "00001", "261102", "1.00"}, {"CP", "0310", "00077", "261102", "1.00"}});
  run<Openitem>(kAllActivity);
  EXPECT_TRUE(station.shows("Error 88 "));
  EXPECT_TRUE(station.shows("Invoice 00077 of client 0310 has no balance record."));

  office.remove_file("ARUNAPCR");
  run<Openitem>(kAllActivity);
  EXPECT_TRUE(station.shows("Error 53 "));
  EXPECT_TRUE(station.shows("ARUNAPCR"));
}

TEST_F(OpenitemTest, StopsWhenAnotherWorkstationTakesAwayTheChargeBeingConsolidated) {
  post(staged_charges);
  // Deletes the first transaction through a second access to the books while the report is
  // running. The expectation inside makes sure that a record was really removed, without which the
  // error below would prove nothing.
  station.at_poll(1, [&] {
    BooksAccess other(office);
    DataFile<Artrans> artrans(other.books);
    artrans.open();
    EXPECT_TRUE(artrans.first() && artrans.remove() == Status::kDone);
  });
  run<Openitem>(kAllActivity);

  EXPECT_TRUE(station.shows("Error 90 "));
}

}  // namespace
}  // namespace kavlo
