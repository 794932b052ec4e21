/*
 * Runs Perbills and Percash over small sets of books and compares what they print with the charges
 * and the receipts of one period. A test posts its transactions, runs a program with a
 * 16-character option string and takes the report that run returns apart into pages and lines.
 * Some tests look instead at the workstation: at the error it shows, the program it loads next and
 * the options left in its chain block. Postings and an Esc keystroke have to be in place before
 * the run, since the report is finished when run returns.
 */
#include <map>

#include "programs/perbills/perbills.h"
#include "programs/percash/percash.h"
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

// The order, the range of AEs, the range of clients, and the destination.
constexpr const char* kAllByAe = "A              S";

// The books of PeriodBooksTest hold no transactions until a test posts some. The empty-period test
// relies on that, so postings belong in the tests and not in a set-up step here.
class PeriodReportTest : public PeriodBooksTest {
 protected:
  // Four tests share these rows, so a changed amount has to be followed up in each of them.
  // Perbills prints CP, FM, CO and CM; Percash prints RR, SD, OU, WA and TI; FF is on neither. The
  // CP of 4 December is there to be left out, because the reports are for period 11-26.
  void post_a_month() const {
    // A row names no AE: clients 0420 and 0530 come out under AE 210, and 0310 under AE 340,
    // through the client records. The SD row carries two amounts, and the report of receipts
    // prints the last one, 25.00, as the discount and not the 1250.00.
    post({
        {"CP", "0420", "00001", "261102", "1250.00", "Catalogue"},
        {"RR", "0420", "00001", "261120", "1000.00", "Payment"},
        {"SD", "0420", "00001", "261120", "1250.00", "Prompt payment", "", "", "25.00"},
        {"FM", "0420", "00002", "261130", "12.50", "Late"},
        {"FF", "0420", "00002", "261130", "900.00", "on neither report"},
        {"CO", "0530", "00003", "261104", "40.00", "Postage"},
        {"OU", "0530", "OVPY1", "261121", "0.10", "Overpaid"},
        {"CP", "0530", "00004", "261204", "900.00", "the period after"},
        {"CM", "0310", "00005", "261105", "-300.00", "Credit note"},
        {"WA", "0310", "00005", "261122", "-7.00", "Written back"},
        {"TI", "0310", "00005", "261123", "7.00", "Credit applied"},
    });
  }
};

// The whole report is compared, with runs of blank lines condensed to a count, so that a line too
// many or a shifted column fails the test. Page numbers begin at 1 again for each AE and for the
// summary, hence the three pages that all say Page 1.
TEST_F(PeriodReportTest, ChargesAreTotalledByClientAeAndSourceAndTheSummaryAddsUp) {
  // The summary reaches its total in two ways that have to agree. By AE it is 1,302.50 - 300.00 =
  // 1,002.50. By source it is 1,250.00 for production, 12.50 - 300.00 = -287.50 for media and
  // 40.00 for the rest, which is 1,002.50 again.
  post_a_month();
  // clang-format off
  EXPECT_EQ(condensed(lines_of(run<Perbills>(kAllByAe))), (Lines{
      "<setup>",
      "26DEC26  10:30              CURRENT PERIOD CHARGES                    Page    1",
      "TS                             Tidewater Studio                                ",
      "<2 blank>",
      "210 Ines Okafor                                             Acctng period 11-26",
      "<1 blank>",
      "Client                                                        Fr",
      "Inv #  Date  Job  Description                                 om         Amount",
      "------ ----- ---- ------------------------------------------- -- --------------",
      "0420   Quayside Chandlery and Rope Walk   ",
      "00001  11-02 J042 Catalogue                                   PB       1,250.00",
      "00002  11-30 J042 Late                                        MB          12.50",
      "                                                                  -------------",
      "                                                  Client Total         1,262.50",
      "<1 blank>",
      "0530   Tern Bakery                        ",
      "00003  11-04 J042 Postage                                     OT          40.00",
      "                                                                  -------------",
      "                                                  Client Total            40.00",
      "<1 blank>",
      "                                                                  =============",
      "                                                     AE  Total         1,302.50",
      "                                                                  =============",
      "<3 blank>",
      "                                   Total Production Billing            1,250.00",
      "                                   Total Media Billing                    12.50",
      "                                   Total Other manual entry               40.00",
      "<30 blank>",
      "    PB = Production Billing   MB = Media Billing   OT = Other manual entry    ",
      "\f<setup>",
      "26DEC26  10:30              CURRENT PERIOD CHARGES                    Page    1",
      "TS                             Tidewater Studio                                ",
      "<2 blank>",
      "340 * Not in Employee file                                  Acctng period 11-26",
      "<1 blank>",
      "Client                                                        Fr",
      "Inv #  Date  Job  Description                                 om         Amount",
      "------ ----- ---- ------------------------------------------- -- --------------",
      "0310   Marlow Optics                      ",
      "00005  11-05 J042 Credit note                                 MB        -300.00",
      "                                                                  -------------",
      "                                                  Client Total          -300.00",
      "<1 blank>",
      "                                                                  =============",
      "                                                     AE  Total          -300.00",
      "                                                                  =============",
      "<3 blank>",
      "                                   Total Production Billing                0.00",
      "                                   Total Media Billing                  -300.00",
      "                                   Total Other manual entry                0.00",
      "<37 blank>",
      "    PB = Production Billing   MB = Media Billing   OT = Other manual entry    ",
      "\f<setup>",
      "26DEC26  10:30              CURRENT PERIOD CHARGES                    Page    1",
      "TS                             Tidewater Studio                                ",
      "<2 blank>",
      "All AEs                                                     Acctng period 11-26",
      "<1 blank>",
      "  AE  AE Name                           Amount",
      "  --- -------------------------  -------------",
      "",
      "   210 Ines Okafor                    1,302.50",
      "   340 * Not in Employee file *        -300.00",
      "                                --------------",
      "      Total all AEs                   1,002.50",
      "<3 blank>",
      "  Total Production Billing            1,250.00",
      "  Total Media Billing                  -287.50",
      "  Total Other manual entry               40.00",
      "                                --------------",
      "      Total all AEs                   1,002.50",
      "<end>\f"}));
  // clang-format on
}

// AE 340 has -7.00 in the adjustment column and 7.00 in the applied one. Added across, they make
// zero, so a summary that judged an AE by the sum of its columns would drop it; its line shows
// that each column is judged by itself.
TEST_F(PeriodReportTest, ReceiptsStandInTheirColumnsAndAnAeWhoseColumnsCancelIsSummarised) {
  // Each column is added up alone, from client to AE to all AEs: 1,000.00 for client 0420 and 0.10
  // for client 0530 make 1,000.10 received, while the discount of 25.00 stays out of that sum.
  post_a_month();
  // clang-format off
  EXPECT_EQ(condensed(lines_of(run<Percash>(kAllByAe))), (Lines{
      "<setup>",
      "26DEC26  10:30                          CURRENT PERIOD RECEIPTS, CREDITS AND ADJUSTMENTS                               Page    1",
      "TS                                                      Tidewater Studio                                                        ",
      "<2 blank>",
      "210 Ines Okafor                                                                                              Acctng period 11-26",
      "<1 blank>",
      "Client                                                                     Received       Discount     Adjustment        Applied",
      "Date      Chk #  Inv #  Description                                          Amount         Amount         Amount  Credit Amount",
      "--------  -----  -----  --------------------------------------------  -------------  -------------  -------------  -------------",
      "0420   Quayside Chandlery and Rope Walk   ",
      "11/20/26  7714   00001  Payment                                            1,000.00                                              ",
      "11/20/26         00001  Prompt payment                                                       25.00                               ",
      "                                                                      -------------  -------------  -------------  -------------",
      "                                                     Client Totals         1,000.00          25.00           0.00           0.00",
      "<1 blank>",
      "0530   Tern Bakery                        ",
      "11/21/26         OVPY1  Overpaid                                               0.10                                              ",
      "                                                                      -------------  -------------  -------------  -------------",
      "                                                     Client Totals             0.10           0.00           0.00           0.00",
      "<1 blank>",
      "                                                                      =============  =============  =============  =============",
      "                                                         AE Totals         1,000.10          25.00           0.00           0.00",
      "                                                                      =============  =============  =============  =============",
      "<1 blank>",
      "\f<setup>",
      "26DEC26  10:30                          CURRENT PERIOD RECEIPTS, CREDITS AND ADJUSTMENTS                               Page    1",
      "TS                                                      Tidewater Studio                                                        ",
      "<2 blank>",
      "340 * Not in Employee file                                                                                   Acctng period 11-26",
      "<1 blank>",
      "Client                                                                     Received       Discount     Adjustment        Applied",
      "Date      Chk #  Inv #  Description                                          Amount         Amount         Amount  Credit Amount",
      "--------  -----  -----  --------------------------------------------  -------------  -------------  -------------  -------------",
      "0310   Marlow Optics                      ",
      "11/22/26         00005  Written back                                                                        -7.00                ",
      "11/23/26         00005  Credit applied                                                                                      7.00 ",
      "                                                                      -------------  -------------  -------------  -------------",
      "                                                     Client Totals             0.00           0.00          -7.00           7.00",
      "<1 blank>",
      "                                                                      =============  =============  =============  =============",
      "                                                         AE Totals             0.00           0.00          -7.00           7.00",
      "                                                                      =============  =============  =============  =============",
      "<1 blank>",
      "\f<setup>",
      "26DEC26  10:30                          CURRENT PERIOD RECEIPTS, CREDITS AND ADJUSTMENTS                               Page    1",
      "TS                                                      Tidewater Studio                                                        ",
      "<2 blank>",
      "All AEs                                                                                                      Acctng period 11-26",
      "<1 blank>",
      "                                    Received       Discount     Adjustment        Applied",
      "AE   AE Name                          Amount         Amount         Amount  Credit Amount",
      "---  ------------------------  -------------  -------------  -------------  -------------",
      "210  Ines Okafor                    1,000.10          25.00           0.00           0.00",
      "340  * Not in Employee file *           0.00           0.00          -7.00           7.00",
      "                               -------------  -------------  -------------  -------------",
      "     Total all AEs                  1,000.10          25.00          -7.00           7.00",
      "<end>\f"}));
  // clang-format on
}

// An option string has the order in its first character, then the first and last AE in three
// characters each, the first and last client in four each, and the destination. A blank end leaves
// the range open on that side. Order A goes by the AEs alone and order C by the clients alone; the
// other range may be filled in but has no effect.
TEST_F(PeriodReportTest, OnlyTheRangeOfTheChosenOrderCounts) {
  post_a_month();

  // The AE range starts at 211, which shuts out AE 210 and with it Quayside, client 0420. The
  // client range names just that client, yet Marlow, client 0310 of AE 340, is printed, so the
  // client range was not applied.
  EXPECT_THAT(run<Perbills>("A211   04200420S"),
              AllOf(HasSubstr("Marlow"), Not(HasSubstr("Quayside")), HasSubstr("AE Totals for AEs  211 thru      ")));

  // No posting belongs to AE 999, so an AE range that counted would leave the report empty. The
  // clients up to 0420 leave 0310 and 0420 and shut out 0530.
  const std::string by_client = run<Perbills>("C999999    0420S");
  // Builds the matcher for one client's page. In this order the totals by source stand under each
  // client, and there is no AE total.
  const auto first_page_of = [](const char* client) {
    return AllOf(Contains(EndsWith("Page    1")), Contains(StartsWith("By clients ")), Contains(StartsWith(client)),
                 Contains(HasSubstr("Total Media Billing")), Not(Contains(HasSubstr("AE  Total"))));
  };
  // Exactly two pages also means that no summary follows in client order, and each of the two is
  // numbered 1.
  EXPECT_THAT(pages_of(by_client), ElementsAre(first_page_of("0310"), first_page_of("0420")));
  // The same range from its other end: 0420 is the first client and the last is blank, so 0530,
  // Tern, is included.
  EXPECT_THAT(run<Percash>("C      0420    S"), AllOf(HasSubstr("Tern"), Not(HasSubstr("AE Totals"))));
}

// Below the heading, the first page takes the name of client 0420, its 45 transactions, a rule,
// the total and a blank line, 49 lines in all. The name of client 0530 would be the 50th and would
// stand there without a transaction, so it moves to the next page.
TEST_F(PeriodReportTest, AClientIsNamedOnceOnEachOfItsPages) {
  post(std::vector(45, Posted{"CP", "0420", "00001", "261102", "1.00"}));
  // The second page holds the name and 49 transactions, which leaves one of the 50 for the third
  // page, where the name is printed again. The fourth page is the summary.
  post(std::vector(50, Posted{"CP", "0530", "00002", "261102", "1.00"}));
  const std::vector<Lines> pages = pages_of(run<Perbills>(kAllByAe));

  // The second client's line would have been the last of the first page.
  ASSERT_EQ(pages.size(), 4);
  // The last four lines are the total, two blank lines and the key to the sources; condensing
  // makes three of them.
  EXPECT_THAT(condensed(Lines(pages[0].end() - 4, pages[0].end())),
              ElementsAre(EndsWith("Client Total            45.00"), "<2 blank>", HasSubstr("PB = Production")));
  EXPECT_THAT(body_of(pages[1])[0], StartsWith("0530   Tern Bakery"));
  EXPECT_THAT(body_of(pages[1])[1], StartsWith("00002"));
  EXPECT_THAT(pages[2][1], EndsWith("Page    3"));
  // The heading takes ten lines, so the client's name is at index 10, followed by the one
  // transaction left over, the rule and the total. That total is 50.00 and not 1.00, because it
  // runs on over the page break.
  EXPECT_THAT(Lines(pages[2].begin() + 10, pages[2].begin() + 14),
              ElementsAre(StartsWith("0530"), StartsWith("00002"), EndsWith("-----"), EndsWith(" 50.00")));
}

// Gives 250 AEs one client each, with one charge and one receipt of 1.00. AE 500 gets amounts of
// zero: it still has its page in the body of the report but no line in the summary, which
// therefore lists 249 AEs.
TEST_F(PeriodReportTest, TheSummariesHoldAnyNumberOfAesButNoneWithoutAnAmount) {
  Lines clients;
  std::vector<Posted> transactions;
  for (int ae = 500; ae < 750; ++ae) {
    // The client numbers fall as the AEs rise, from 1500 for AE 500 to 1251 for AE 749. A summary
    // that followed the clients would thus come out backwards and fail the checks of its first and
    // last line.
    const std::string client = std::to_string(2000 - ae);
    clients.push_back(client_record(client, "", std::to_string(ae)));
    for (const char* kind : {"CP", "RR"})
      transactions.push_back({kind, client, "00001", "261102", ae == 500 ? "0" : "1"});
  }
  office.load("CLIENT", clients);
  post(transactions);

  // Drops the 250 pages of the single AEs, the one of AE 500 included, and cuts the headings off
  // the rest, so that the index of a line counts from the top of the summary's table.
  const auto summary_of = [](const std::string& report) {
    std::vector<Lines> pages = pages_of(report);
    pages.erase(pages.begin(), pages.begin() + 250);
    for (Lines& page : pages) page = body_of(page);
    return pages;
  };
  const std::vector<Lines> charges = summary_of(run<Perbills>(kAllByAe));
  ASSERT_EQ(charges.size(), 6);  // 50 AEs to a page, and no room for the totals on the fifth
  EXPECT_THAT(charges[0].front(), StartsWith("   501 "));
  // Four full pages hold 200 AEs, 501 to 700, so the fifth holds the other 49 and AE 749 is at
  // index 48.
  EXPECT_THAT(charges[4].at(48), StartsWith("   749 "));
  EXPECT_THAT(charges[5].at(1), EndsWith(" 249.00"));

  const std::vector<Lines> receipts = summary_of(run<Percash>(kAllByAe));
  ASSERT_EQ(receipts.size(), 5);  // 52 to a page
  EXPECT_THAT(receipts[0].front(), StartsWith("501 "));
  // Here four full pages hold 208 AEs, 501 to 708. The other 41 end at index 40, and the rule and
  // the totals still fit below them on the same page.
  EXPECT_THAT(receipts[4].at(40), StartsWith("749 "));
  EXPECT_THAT(receipts[4].at(42), HasSubstr(" 249.00 "));
}

// Nothing is posted here. Both reports keep their heading, in either order, and print a message in
// place of the lines.
TEST_F(PeriodReportTest, AnEmptyPeriodIsSaidToBeSoButAMissingOneIsAnError) {
  EXPECT_THAT(
      run<Perbills>(kAllByAe),
      AllOf(HasSubstr("\nAll AEs "), HasSubstr(join("\n \n \n", blanks(23), "**No Current Charges to print.**"))));
  EXPECT_THAT(run<Percash>("C              S"),
              AllOf(HasSubstr("\nBy clients "),
                    HasSubstr(join('\n', blanks(37), "** No Current Receipts/Credits/Adjustments to print **"))));

  // Without ARCTLGL there is no period to report on. The file is missing for Perbills and present
  // but empty for Percash, and both cases end in the same error.
  office.remove_file("ARCTLGL");
  run<Perbills>(kAllByAe);
  EXPECT_TRUE(station.shows("Error 248 "));
  office.load("ARCTLGL", {});
  run<Percash>(kAllByAe);
  EXPECT_TRUE(station.shows("Error 248 "));
}

// Esc stops the reading of further transactions, but the report is still closed properly: the
// totals cover what was printed, and the message of the interruption follows them.
TEST_F(PeriodReportTest, EscEndsTheLinesButNotTheTotals) {
  post_a_month();
  station.type_at_poll(2, "<Esc>");  // after the first client's first transaction

  // The total is the 1,250.00 of the first charge alone. The 12.50 of the same client, the 40.00
  // and the -300.00 were not reached and are not in it.
  EXPECT_THAT(run<Perbills>(kAllByAe),
              EndsWith(join("Total all AEs                   1,250.00\n", kTerminatedMessage, "<end>\f\n")));
}

// The way a run ends shows in three values: the program loaded at once, the one named in the chain
// block to come after it, and the options left there for the next choice.
TEST_F(PeriodReportTest, WhatFollowsDependsOnTheSelectionTheDestinationAndEsc) {
  struct Ending {
    std::string loaded;
    std::string next;
    // A key of the map in the loop below and not the option string itself, because the kept and
    // marked strings depend on the row.
    std::string options;
  };
  // The first row limits the clients only, which order A ignores, so it ends like a complete run,
  // with the options cleared. A limit on the AEs leads back to VQSROPTS with the options marked,
  // and a report for the screen goes to VQSDISPL first. After Esc, Percash keeps the options and
  // names RCVPANEL next in all three rows. Perbills keeps them only in the unlimited run to the
  // printer, and otherwise ends as it does without Esc.
  const struct {
    std::string options;
    bool esc;
    Ending charges;
    Ending receipts;
  } cases[] = {
      {"A      04200420P", false, {"RCVPANEL", "VQSROPTS", "cleared"}, {"RCVPANEL", "RCVPANEL", "cleared"}},
      {"A210210        P", false, {"VQSROPTS", "VQSROPTS", "marked"}, {"VQSROPTS", "VQSROPTS", "marked"}},
      {"A              S", false, {"VQSDISPL", "VQSROPTS", "marked"}, {"VQSDISPL", "VQSROPTS", "marked"}},
      {"A              P", true, {"VQSROPTS", "VQSROPTS", "kept"}, {"VQSROPTS", "RCVPANEL", "kept"}},
      {"A210210        P", true, {"VQSROPTS", "VQSROPTS", "marked"}, {"VQSROPTS", "RCVPANEL", "kept"}},
      {"A              S", true, {"VQSDISPL", "VQSROPTS", "marked"}, {"VQSROPTS", "RCVPANEL", "kept"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.options + (each.esc ? " and Esc" : ""));
    const std::map<std::string, std::string> options{
        {"cleared", ""}, {"kept", each.options}, {"marked", kOptionsUsedMark + each.options}};
    for (const bool charges : {true, false}) {
      // The keystroke is queued inside the inner loop because each of the two programs needs its
      // own.
      if (each.esc) station.type_at_poll(1, "<Esc>");
      charges ? run<Perbills>(each.options) : run<Percash>(each.options);

      const Ending& ending = charges ? each.charges : each.receipts;
      // Comparing the three values as one list shows them all together when a row fails.
      EXPECT_EQ((Lines{station.loaded(), station.chain.next, station.chain.report_options}),
                (Lines{ending.loaded, ending.next, options.at(ending.options)}));
    }
  }
}

}  // namespace
}  // namespace kavlo
