/*
 * Runs the Paytrail report on records of ARHIST and checks its lines, its totals and where control
 * goes next. Tests describe records as Receipt and the selection as Options, naming just the
 * fields that matter to them. The fixture turns these into fixed columns, and run() returns what
 * was printed by that run alone. The main rules at stake are that a check counts once however many
 * invoices it paid, and that overpayments are listed but kept out of the applied total.
 */
#include "programs/paytrail/paytrail.h"

#include <algorithm>

#include "tests/support/workstation.h"

namespace kavlo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr std::string_view kLegend = "OVPY = Overpayment for client     * Not included in 'Amount Applied' total";

// One record of ARHIST before its amounts are aligned. The defaults make a complete receipt.
// Designated initializers have to follow the order of the members, here and in Options.
struct Receipt {
  std::string client = "0310";
  std::string check = "04411";
  std::string date = "261130";
  // An invoice of OVPY1 makes the line an overpayment, which prints with a * and without an
  // invoice amount.
  std::string invoice = "00100";
  std::string check_amount = "100";
  std::string applied = "100";
  // Year before month, so 2611 is 11-26. The periods in Options have the month first.
  std::string period = "2611";
  std::string serial = "00021";
};

struct Options {
  // The report reads the options by position, so each part must keep its width: 8, 10, 8, 10, 1
  // and 1 characters.
  [[nodiscard]] std::string text() const { return clients + checks + periods + invoices + overpayments + destination; }

  std::string clients = "        ";
  // A blank end is not an open one here as it is for clients, since blanks sort before digits.
  // ZZZZZ takes in every check.
  std::string checks = "     ZZZZZ";
  std::string periods = "01001299";
  std::string invoices = "     ZZZZZ";
  std::string overpayments = "N";
  std::string destination = "P";
};

class PaytrailTest : public testing::Test {
 protected:
  PaytrailTest() { office.load("CLIENT", {"0310Marlow Optics"}); }

  // Every invoice is one of 2,000.00.
  void load(const std::vector<Receipt>& receipts) {
    Lines records;
    for (const Receipt& line : receipts) {
      records.push_back(join(line.client, line.check, line.date, line.invoice, right_aligned(line.check_amount, 11),
                             right_aligned(line.applied, 11), "    2000.00", line.period, line.serial));
    }
    office.load("ARHIST", records);
  }

  // Gives what this run printed.
  Lines run(const Options& options = {}) {
    // Earlier runs stay in the printout, so what this one adds starts here.
    const std::size_t before = office.printed().size();
    station.chain = office.sign_on();
    station.chain.report_options = options.text();
    station.start<Paytrail>();
    return lines_of(office.printed().substr(before));
  }

  Office office;
  Workstation station{office};
};

// The check of 1,500.00 paid three lines but counts once. The applied total is 1,200.50 + 250.00 =
// 1,450.50, without the overpayment of 49.50. The record with a blank check number is not listed
// at all. With the -20.00 of client 0999 the grand totals come to 1,480.00 and 1,430.50.
TEST_F(PaytrailTest, ListsEachClientsChecksWithTotalsAndTheLegend) {
  load({
      {.check_amount = "1500", .applied = "1200.50"},
      {.invoice = "00101", .check_amount = "1500", .applied = "250"},
      {.invoice = "OVPY1", .check_amount = "1500", .applied = "49.50"},
      {.client = "0999", .check = "     "},
      {.client = "0999", .date = "261204", .check_amount = "-20", .applied = "-20", .period = "2612"},
  });
  station.settings->date_order = DateOrder::kDayFirst;

  Lines expected{
      "<setup>",
      "26DEC26  10:30              CLIENT RECEIPT HISTORY                    Page    1",
      "TS                             Tidewater Studio                                ",
      " ",
      " ",
      "INCLUDES: All Clients checks       thru ZZZZZ",
      "          Invoices       thru ZZZZZ  from 01-00 thru 12-99 ",
      " ",
      "Client                               Amount                  Invoice  Acctng",
      "Chk #    Check Amount  Inv #        Applied    Date           Amount  Period",
      "------  -------------  -----  -------------  --------  -------------  ------",
      "0310    Marlow Optics                      ",
      "04411        1,500.00  00100       1,200.50  30/11/26       2,000.00   11-26",
      "04411                  00101         250.00  30/11/26       2,000.00   11-26",
      "04411                  OVPY1          49.50* 30/11/26                  11-26",
      "        -------------         -------------",
      "Totals       1,500.00              1,450.50",
      " ",
      "0999    *** Not in file ***                ",
      "04411          -20.00  00100         -20.00  04/12/26       2,000.00   12-26",
      "        -------------         -------------",
      "Totals         -20.00                -20.00",
      " ",
      " ",
      "Grand   =============         =============",
      "Totals       1,480.00              1,430.50",
  };
  expected.resize(58, " ");
  expected.insert(expected.end(), {std::string(kLegend), "<end>\f"});
  EXPECT_EQ(run(), expected);
  EXPECT_EQ(station.loaded(), "RCVPANEL");
  EXPECT_EQ(station.chain.report_options, "");
}

// The check amounts are powers of two, so the total shows which ones were counted: 1 + 2 + 4 + 8 +
// 16 + 32 = 63. A check is told apart by client, number, date and serial together, and it must be
// recognized again when another receipt's line comes between its own. Seven lines of 100.00 are
// applied, as the overpayment is left out.
TEST_F(PaytrailTest, CountsEachCheckOnceHoweverItsLinesAreMixed) {
  load({
      // Two receipts under one check number and date, mixed by invoice.
      {.invoice = "00100", .check_amount = "1"},
      {.invoice = "00101", .check_amount = "2", .serial = "00022"},
      {.invoice = "00102", .check_amount = "1"},
      // The same serial again on another day, with another check, and from another client.
      {.date = "261201", .check_amount = "4"},
      {.check = "04412", .date = "261201", .check_amount = "8"},
      {.client = "0311", .check = "04412", .date = "261201", .check_amount = "16"},
      // An overpayment that sorts before the invoice which the check paid.
      {.client = "0312", .invoice = "OVPY1", .check_amount = "32"},
      {.client = "0312", .invoice = "P0100", .check_amount = "32"},
  });
  run();
  // The = ends the double rule that stands above the grand totals, which keeps this from matching
  // a client's own totals.
  EXPECT_THAT(office.printed(), HasSubstr("=\nTotals          63.00                700.00\n"));
}

// Each record is known by the last digit of its check number. Check 00002 with a blank end selects
// nothing. Asking for overpayments adds them whatever the invoice range is, so invoice 00200 alone
// gives 2 and 3, but the other ranges still hold: with checks up to 00002 the overpayment on 00003
// drops out.
TEST_F(PaytrailTest, TakesOnlyWhatLiesWithinEveryRange) {
  load({
      {.client = "0100", .check = "00001", .invoice = "00100", .period = "2512"},
      {.client = "0200", .check = "00002", .invoice = "00200", .period = "2601"},
      {.client = "0200", .check = "00003", .invoice = "OVPY1", .period = "2602"},
      {.client = "0300", .check = "00004", .invoice = "00300", .period = "2701"},
  });
  const std::pair<Options, std::string> cases[] = {
      {{.clients = "0200    "}, "234"},
      {{.clients = "    0200"}, "123"},
      {{.checks = "0000200003"}, "23"},
      {{.checks = "00002     "}, ""},
      {{.periods = "12250126"}, "12"},
      {{.periods = "02260127"}, "34"},
      {{.invoices = "0020000300"}, "24"},
      {{.invoices = "0020000200", .overpayments = "Y"}, "23"},
      {{.checks = "0000100002", .invoices = "0020000200", .overpayments = "Y"}, "2"},
  };
  for (const auto& [options, expected] : cases) {
    std::string checks;
    for (const std::string& line : run(options)) {
      // Client numbers in these records do not begin with four zeros, so this takes the check
      // lines and passes over the client lines.
      if (line.starts_with("0000")) checks += line[4];
    }
    EXPECT_EQ(checks, expected) << options.text();
  }
}

TEST_F(PaytrailTest, RepeatsTheClientOnANewPageAndGivesTheLegendOnlyWhereItIsNeeded) {
  std::vector<Receipt> receipts(100);
  // Added last, but its check number sorts before 04411, so the overpayment lands on the first
  // page.
  receipts.push_back({.check = "00001", .invoice = "OVPY1"});
  load(receipts);
  const Lines printed = run();

  // 46 lines fit below the client line.
  ASSERT_GT(printed.size(), 130);
  // The client line is at index 11 and the 46 lines below it end at 57. The legend follows because
  // this page holds the overpayment.
  EXPECT_THAT(Lines(&printed[57], &printed[61]), ElementsAre(StartsWith("04411"), " ", kLegend, "\f<setup>"));
  EXPECT_THAT(printed[71], StartsWith("0310    Marlow Optics"));
  // The second page starts at 60, has its client line at 71 and its last line at 117. Without an
  // overpayment on it, the next page follows at once.
  EXPECT_THAT(Lines(&printed[117], &printed[119]), ElementsAre(StartsWith("04411"), "\f<setup>"));
  EXPECT_EQ(std::ranges::count(printed, kLegend), 1);
}

// The one receipt is of client 0310, below the range that starts at 0400. Destination S sends the
// report to a file and loads VQSDISPL, with VQSROPTS named to come after it.
TEST_F(PaytrailTest, SaysSoWhenNothingIsSelectedAndOffersTheSelectionAgain) {
  load({{}});
  const Options options{.clients = "0400    ", .periods = "01870688", .overpayments = "Y", .destination = "S"};
  run(options);

  EXPECT_THAT(office.report_file(),
              HasSubstr("INCLUDES: Clients 0400 thru        Checks       thru ZZZZZ\n"
                        "          Invoices       thru ZZZZZ  from 01-87 thru 06-88  with overpayments\n"));
  EXPECT_THAT(office.report_file(), HasSubstr("------\n \n \n" + blanks(19) + "** No Client Receipt History to print"));
  EXPECT_EQ(station.loaded(), "VQSDISPL");
  EXPECT_EQ(station.chain.next, "VQSROPTS");
  EXPECT_EQ(station.chain.report_options, '\xFF' + options.text());
}

// Esc arrives before the second check is printed, so both totals cover 04411 alone. The options go
// back as they were, without the \xFF that marks them after an empty report.
TEST_F(PaytrailTest, TotalsWhatWasPrintedBeforeEsc) {
  load({{}, {.check = "04412"}});
  station.type_at_poll(2, "<Esc>");
  run();

  EXPECT_THAT(office.printed(), Not(HasSubstr("04412")));
  EXPECT_THAT(office.printed(), EndsWith("=\nTotals         100.00                100.00\n \n"
                                         "*****  PRINTING TERMINATED BY THE OPERATOR *****<end>\f\n"));
  EXPECT_EQ(station.loaded(), "VQSROPTS");
  EXPECT_EQ(station.chain.report_options, Options().text());
}

TEST_F(PaytrailTest, ReportsAMissingHistoryFile) {
  office.remove_file("ARHIST");
  run();
  EXPECT_TRUE(station.shows("Error 53"));
  EXPECT_TRUE(station.shows("ARHIST"));
}

}  // namespace
}  // namespace kavlo
