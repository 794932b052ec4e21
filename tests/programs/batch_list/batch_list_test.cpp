/*
 * Runs the list of cash receipts and the list of credits against a small made-up office, and
 * checks the printed pages, the program loaded next and the chain block handed to it. The fixture
 * supplies the client, the accounts and the control record; a test then adds receipts and details,
 * sets up the station and calls start, since the program reads what is there when it runs. The
 * page tests rest on counting lines: a receipt takes one line for its client, one for each simple
 * detail and a blank one after them.
 */
#include "programs/appllist/appllist.h"
#include "programs/cashlist/cashlist.h"
#include "tests/support/paper.h"
#include "tests/support/workstation.h"

namespace kavlo {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// The s suffix keeps the NUL inside the string. The time is a literal of its own because an octal
// escape takes up to three digits: written together, \010 would become a single backspace
// character and the 10 would be lost.
const std::string kRunTime = "26DEC26 \0"s + "10:30";

struct Receipt {
  std::string type = "R";
  std::string number;
  std::string amount = "10.00";
  std::string oper = "101";
  std::string client = "0310";
  std::string incomplete = " ";
};

// The order of the fields matters, as some tests fill them by position. An amount left empty gets
// no line in the list.
struct Detail {
  std::string receipt;
  std::string invoice = "70001";
  std::string applied = "10.00";
  std::string finance_charge;
  std::string second_amount;
  std::string adjustment;
  std::string adjustment_account;
};

class BatchListTest : public testing::Test {
 protected:
  BatchListTest() {
    office.load("CLIENT", {"0310Marlow Optics"});
    // The first account prints its name. The second, marked H, prints as "Not accounting ACCOUNT",
    // and the 90xx accounts below are left out of this file so that they print as not in file.
    office.load("GLACCTNN", {"0100.00Cash                          N", "1200.00Receivables                   H"});
    Arctlgl control;
    // Slot 1 gets 9001.00 and slot 10 gets 9010.00, so an account in the expected text tells which
    // slot it came from.
    for (int slot = 1; slot <= 10; ++slot) control.account(slot) = "90" + two_digits(slot) + ".00";
    for (int slot = 1; slot <= 8; ++slot) control.description(slot) = "Text " + std::to_string(slot);
    // Slots 8 and 10 now hold the same account, 9010.00. An adjustment to it matches both, and the
    // first test expects it to be described by Text 7.
    control.account(8) = control.account(10);
    office.add(control);
  }

  void add_receipt(const Receipt& receipt) {
    Arrechdr header;
    // The fixed-width start of the record: after type and client come the period 2612, printed as
    // 12-26, and the date 261203, printed as 12/03/26 or, day first, 03/12/26. The amount fills 11
    // columns, followed by the debit account, the credit account and check number 4411.
    header.set_record(
        join(receipt.type, receipt.client, "2612261203", right_aligned(receipt.amount, 11), "0100.001200.004411"));
    header.receipt = receipt.number;
    header.reference = "On account";
    header.entry_oper = receipt.oper;
    header.incomplete = receipt.incomplete;
    office.add(header);
  }

  // Adds to the details already there; copies are identical records, each of which gets its own
  // line in the list.
  void add_detail(const Detail& detail, int copies = 1) {
    Arrecdet record;
    record.receipt = detail.receipt;
    record.invoice = detail.invoice;
    record.applied_amount = detail.applied;
    record.fin_charge_amount = detail.finance_charge;
    record.amount2 = detail.second_amount;
    record.adjust_amount = detail.adjustment;
    record.adjust_acct = detail.adjustment_account;
    office.load("ARRECDET", Lines(copies, record.record()));
  }

  void add_with_lines(const Receipt& receipt, int lines) {
    add_receipt(receipt);
    add_detail({.receipt = receipt.number}, lines);
  }

  Office office;
  // Built from office, so it has to be declared after it.
  Workstation station{office};
};

TEST_F(BatchListTest, ListsEveryKindOfLineOfTheOperatorsReceipts) {
  add_receipt({.number = "00001", .amount = "1250.00"});
  // Stored before invoice 70001 but listed after it, so the list goes by invoice and not by the
  // order of entry. Nothing is applied here, and so the finance charge of 3.00 gets no line.
  add_detail({"00001", "70002", "0.00", "3.00", "", "-4.00", "9010.00"});
  add_detail({"00001", "70001", "1200.00", "15.00", "24.00", "1.00", "9007.00"});
  add_receipt({.number = "00002", .amount = "5.00", .client = "0999", .incomplete = "X"});
  add_detail({"00002", "70003", "", "", "", "5.00", "0100.00"});
  add_receipt({.number = "00003", .amount = "0.00"});
  // Receipt 00003 has no details, but this record accounts for it, even with an amount of zero:
  // its text is listed, with 9009.00 as the credit account. Receipt 00004 has neither and is
  // listed as missing its details.
  office.load("ARUNAPCR", {"03102612261203       0.00     00003Left over"});
  add_receipt({.number = "00004", .amount = "-7.50"});
  // Operators 100 and 102 lie on either side of 101, so a search that starts too early or stops
  // too late would show here. The credit after them belongs to the other list.
  add_receipt({.number = "00005", .oper = "100"});
  add_receipt({.number = "00006", .oper = "102"});
  add_receipt({.type = "C", .number = "00007"});
  station.start<Cashlist>();

  // clang-format off
  EXPECT_EQ(lines_of(office.printed()), (Lines{
      "<setup>",
      "26DEC26  10:30                                      RECEIPTS AND ADJUSTMENTS                                           Page    1",
      "TS                                                      Tidewater Studio                                                        ",
      " ",
      "Batch for 101",
      " ", " ",
      "Oper   Received       Received  Client # and Name                             Acctng                 Applied     Debit    Credit",
      "Chk #    Date           Amount  Reference                                     Period  Inv #           Amount   Account   Account",
      "-----  --------  -------------  --------------------------------------------  ------  -----    -------------   -------   -------",
      "  101  0310  Marlow Optics                   ",
      "4411   12/03/26       1,250.00  On account                                     12-26  70001         1,200.00   0100.00   1200.00",
      "                                Finance charge from above                             70001            15.00   9001.00   9006.00",
      "                                Text 4                                                70001            24.00   9003.00   1200.00",
      "                                Text 5                                                70001             1.00   9007.00   1200.00",
      "                                Text 7                                                70002            -4.00   9010.00   1200.00",
      " ",
      "* 101  0999  *** Not in file ***             ",
      "       12/03/26           5.00  Text 8                                         12-26  70003             5.00   0100.00   1200.00",
      " ",
      "  101  0310  Marlow Optics                   ",
      "4411   12/03/26                 Left over                                      12-26                    0.00   0100.00   9009.00",
      " ",
      "  101  0310  Marlow Optics                   ",
      "4411   12/03/26          -7.50  ---MISSING DETAILS---                          12-26                   -7.50   0100.00   1200.00",
      " ",
      "                 -------------                                                                 -------------",
      "Total Received        1,247.50                           Batch Total Receipts and Adjustments       1,233.50",
      "                 =============                                                                 =============",
      " ",
      "   *  denotes an incomplete transaction",
      "", "",
      "            Acctng        G/L                                               Debit          Credit",
      "            Period        Account  Account Name                            Amount          Amount",
      "            ------        -------  ------------------------------   -------------   -------------",
      "             12-26        0100.00  Cash                                  1,197.50            0.00",
      "                          1200.00  Not accounting ACCOUNT                    0.00        1,218.50",
      "                          9001.00  *** Not in file ***                      15.00            0.00",
      "                          9003.00  *** Not in file ***                      24.00            0.00",
      "                          9006.00  *** Not in file ***                       0.00           15.00",
      "                          9007.00  *** Not in file ***                       1.00            0.00",
      "                          9009.00  *** Not in file ***                       0.00            0.00",
      "                          9010.00  *** Not in file ***                      -4.00            0.00",
      "                                                                    -------------   -------------",
      "                                                   Total                 1,233.50        1,233.50",
      " ", " ", " ", " ",
      "   *  denotes an incomplete transaction",
      "<end>\f"}));
  // clang-format on
  EXPECT_EQ(station.row(13), blanks(19) + "PRINTING UNPOSTED RECEIPTS AND ADJUSTMENTS");
  EXPECT_FALSE(office.has_file("ARGLT101"));
}

// Two details of 625.00 make up the first credit of 1250.00. The second credit has none, and its
// 10.00 still enters the totals and the summary, but the batch is refused and control goes back to
// RCVPANEL.
TEST_F(BatchListTest, ListsCreditsAndRefusesToPostOnesWithoutDetails) {
  add_receipt({.type = "C", .number = "00001", .amount = "1250.00", .incomplete = "X"});
  add_detail({.receipt = "00001", .applied = "625.00"}, 2);
  add_receipt({.type = "C", .number = "00002"});
  // Matches credit 00002 by number, yet its text must not appear: unlike the list of receipts,
  // this one reports the details as missing all the same.
  office.load("ARUNAPCR", {"03102612261203      10.00     00002Not for credits"});
  add_receipt({.type = "R", .number = "00003"});
  station.settings->date_order = DateOrder::kDayFirst;
  station.chain.parameter = "10";
  station.start<Appllist>();

  // clang-format off
  EXPECT_EQ(lines_of(office.printed()), (Lines{
      "<setup>",
      "26DEC26  10:30                                  APPLIED OVERPAYMENTS AND CREDITS                                       Page    1",
      "TS                                                      Tidewater Studio                                                        ",
      " ",
      "Batch for 101",
      " ", " ",
      "       -------------------------------CREDIT------------------------------- ---------------------APPLICATION--------------------",
      " Clnt                  Credit                                               Acctng                          Debit   Credit",
      " No.     Date          Amount  Reference                                    Period  Inv #         Amount  Account  Account  Oper",
      " ----  -------- -------------  -------------------------------------------- ------  -----  -------------  -------  -------  ----",
      "*0310  Marlow Optics                   ",
      "       03/12/26      1,250.00  On account                                    12-26  70001         625.00  0100.00  1200.00   101",
      "                               On account                                           70001         625.00  0100.00  1200.00   101",
      " ",
      " 0310  Marlow Optics                   ",
      "       03/12/26         10.00  ---MISSING DETAILS---                         12-26                 10.00  0100.00  1200.00   101",
      " ",
      "                -------------                                                              -------------",
      " Batch Totals        1,260.00                                                                   1,260.00",
      "                =============                                                              =============",
      "\f<setup>",
      "26DEC26  10:30                                  APPLIED OVERPAYMENTS AND CREDITS                                       Page    2",
      "TS                                                      Tidewater Studio                                                        ",
      " ", " ", " ", " ",
      "            Acctng        G/L                                               Debit         Credit",
      "            Period        Account  Account Name                            Amount         Amount",
      "            ------        -------  ------------------------------   -------------  -------------",
      "             12-26        0100.00  Cash                                  1,260.00           0.00",
      "                          1200.00  Not accounting ACCOUNT                    0.00       1,260.00",
      "                                                                    -------------  -------------",
      "                                                   Total                 1,260.00       1,260.00",
      " ", " ", " ", " ",
      "UNABLE TO POST BATCH DUE TO MISSING DETAIL(S)!  DELETE AND REENTER RECORDS WITH MISSING DETAILS AND POST AGAIN.",
      " ", " ",
      "   *  denotes an incomplete transaction",
      "<end>\f"}));
  // clang-format on
  EXPECT_EQ(station.loaded(), "RCVPANEL");
  // It was 10 at the start, so the program has cleared it.
  EXPECT_EQ(station.chain.parameter, "");
  EXPECT_TRUE(office.has_file("ARGLT101"));
}

TEST_F(BatchListTest, GoesBackToThePostingProgramOnlyWithAPrintedList) {
  add_with_lines({.type = "R", .number = "00001"}, 1);
  add_with_lines({.type = "C", .number = "00002"}, 1);
  struct Case {
    void (Workstation::*start)();
    std::string parameter, options, oper;
    // Which check for a key finds Esc waiting; 0 stands for a run without one.
    int esc_at_poll;
    Lines expected;  // the program loaded; the next program, parameter, options and second extra that it is given
  };
  // Pointers to two instances of one member template have the same type, so a single table can
  // hold runs of both programs.
  const auto cash = &Workstation::start<Cashlist>;
  const auto credits = &Workstation::start<Appllist>;
  // A posting program gets the time of the run as its parameter, in place of the 3 or P that asked
  // for the return. A list shown on the screen (S) or without receipts (operator 100) does not
  // earn that. With a single receipt, Esc at the first poll comes before it is listed and the 3
  // stays; at the second the list is already whole, so CASHPOST is still next, by way of VQSROPTS.
  const Case cases[] = {
      {cash, "3", "P", "101", 0, {"CASHPOST", "CASHPOST", kRunTime, "P", "extra 2"}},
      {cash, "10", "P", "101", 0, {"RCVPANEL", "RCVPANEL", "", "", ""}},
      {cash, "3", "S", "101", 0, {"VQSDISPL", "VQSROPTS", "3", "S", "extra 2"}},
      {cash, "3", "P", "100", 0, {"RCVPANEL", "RCVPANEL", "", "", ""}},
      {cash, "3", "P", "101", 1, {"VQSROPTS", "RCVPANEL", "3", "P", "extra 2"}},
      {cash, "3", "P", "101", 2, {"VQSROPTS", "CASHPOST", kRunTime, "P", "extra 2"}},
      {credits, "P", "P", "101", 0, {"APPLPOST", "APPLPOST", kRunTime, "P", "extra 2"}},
      {credits, "P", "S", "101", 0, {"VQSDISPL", "VQSROPTS", "10", "S", "extra 2"}},
  };
  for (const Case& run : cases) {
    // Each run changes the block, so the next one needs a new one.
    station.chain = office.sign_on();
    station.chain.parameter = run.parameter;
    station.chain.report_options = run.options;
    station.settings->oper_code = run.oper;
    station.type_at_poll(run.esc_at_poll, "<Esc>");
    (station.*run.start)();
    const ChainBlock& block = station.chain;
    EXPECT_EQ((Lines{station.loaded(), block.next, block.parameter, block.report_options, block.report_extra2}),
              run.expected)
        << "case " << &run - cases;
  }
}

// The same parameter 3 that gives the time of the run after a whole list must come back unchanged
// here, so that no posting follows from a list that was not printed.
TEST_F(BatchListTest, HandsNoDateBackWhenThePrinterFails) {
  add_with_lines({.number = "00001"}, 1);
  station.chain.parameter = "3";
  station.break_printer(1500);
  station.start<Cashlist>();
  station.type("<Esc>");

  EXPECT_EQ(station.loaded(), "RCVPANEL");
  EXPECT_EQ(station.chain.parameter, "3");
  EXPECT_EQ(station.chain.report_options, "P001");
  EXPECT_FALSE(office.has_file("ARGLT101"));
}

TEST_F(BatchListTest, SaysSoWhenTheOperatorHasNoReceipts) {
  add_receipt({.type = "S", .number = "00001", .oper = "100"});
  station.start<Cashlist>();

  // The 10 drops the heading of each page, from the setup to the ruled line, and leaves only the
  // body to compare.
  EXPECT_THAT(pages_of(office.printed(), 10),
              ElementsAre(ElementsAre("   There are no receipts/adjustments for 101 to print.", "<end>")));
}

// The body of a page has 48 lines. Receipt 00001 takes 1 + 44 + 1 = 46, too many for another to
// begin. Receipt 00002 takes 45, so 00003 gets its client line and two details on that page, and
// its third detail goes over alone.
TEST_F(BatchListTest, BeginsAReceiptOnlyWithThreeLinesLeftAndBreaksItsLinesSingly) {
  add_with_lines({.number = "00001"}, 44);                     // leaves two lines
  add_with_lines({.number = "00002", .incomplete = "X"}, 43);  // leaves three
  add_with_lines({.number = "00003"}, 3);
  station.start<Cashlist>();

  const std::vector<Lines> pages = pages_of(office.printed(), 10);
  ASSERT_THAT(pages, SizeIs(3));
  EXPECT_THAT(pages[0], SizeIs(46));
  // The last 2 are the footer, a blank line and the note on incomplete transactions. Page one has
  // no such footer, as its receipt is complete.
  EXPECT_THAT(pages[1], SizeIs(45 + 3 + 2));
  EXPECT_EQ(pages[1].back(), "   *  denotes an incomplete transaction");
  EXPECT_THAT(pages[2].front(), StartsWith(blanks(32) + "On account"));
}

// The receipt takes 1 + 38 + 1 lines and the batch totals three, 43 in all. The summary may still
// begin below them, though its own total goes over to the next page.
TEST_F(BatchListTest, TheSummarySharesAPageOnlyWithEightLinesLeft) {
  add_with_lines({.number = "00001"}, 38);
  station.chain.report_options = "S";
  station.start<Cashlist>();
  std::vector<Lines> pages = pages_of(office.report_file(), 10);
  ASSERT_THAT(pages, SizeIs(2));
  EXPECT_THAT(pages[0].back(), HasSubstr("1200.00  Not accounting ACCOUNT"));
  EXPECT_THAT(pages[1], Contains(HasSubstr("Total")));

  // A 39th detail makes it 44 lines. The page now ends with the rule under the batch totals, and
  // the whole summary moves to the next.
  add_detail({.receipt = "00001"});
  station.start<Cashlist>();
  pages = pages_of(office.report_file(), 10);
  ASSERT_THAT(pages, SizeIs(2));
  EXPECT_THAT(pages[0].back(), EndsWith("============="));
}

// The credit without details takes three lines and the next one 1 + 44, one more than the 47 that
// fit, so the first page ends in the middle of a credit. Its footer must carry the warning at
// once, and the later two must not repeat it.
TEST_F(BatchListTest, WarnsOfMissingDetailsOnceInTheNextFooter) {
  add_receipt({.type = "C", .number = "00001"});
  add_with_lines({.type = "C", .number = "00002"}, 44);
  station.start<Appllist>();

  const auto warning = Contains(StartsWith("UNABLE TO POST"));
  // The 1 is a heading line: this list has eleven of them, and only ten are dropped.
  EXPECT_THAT(pages_of(office.printed(), 10),
              ElementsAre(testing::AllOf(warning, SizeIs(1 + 47 + 3)), Not(warning), Not(warning)));
}

TEST_F(BatchListTest, TotalsAndDistributesWhatWasListedBeforeEsc) {
  add_with_lines({.number = "00001"}, 1);
  add_with_lines({.number = "00002"}, 1);
  // Without an active ledger the account's name stays blank. That gives the 43 blanks expected
  // below: 2 before the name, its 30 columns, 3 after it, and 8 to the left of 10.00 in an amount
  // 13 wide.
  station.chain.gl_active = 0;
  // The second poll comes before the second receipt, so the totals hold the first alone, 10.00 and
  // not 20.00.
  station.type_at_poll(2, "<Esc>");
  station.start<Cashlist>();

  EXPECT_THAT(office.printed(), HasSubstr("Total Received           10.00"));
  EXPECT_THAT(office.printed(), HasSubstr("12-26        0100.00" + blanks(43) + "10.00"));
  EXPECT_THAT(office.printed(), EndsWith(join(kTerminatedMessage, "<end>\f\n")));
}

TEST(BatchListFilesTest, AMissingFileIsAnErrorUnlessItHoldsOnlyNames) {
  const std::pair<std::string, std::string> cases[] = {{"ARRECHDR", "Error 53 "}, {"ARRECDET", "Error 53 "},
                                                       {"ARUNAPCR", "Error 53 "}, {"ARCTLGL", "Error 248 "},
                                                       {"CLIENT", "PRINTING"},    {"GLACCTNN", "PRINTING"}};
  for (const auto& [file, shown] : cases) {
    const Office office;
    // The control file has to be there in the other cases, or its own error would hide theirs. It
    // is loaded before the removal so that its own case still finds it missing.
    office.load("ARCTLGL", {"1"});
    office.remove_file(file);
    Workstation station(office);
    station.start<Cashlist>();
    EXPECT_TRUE(station.shows(shown)) << file;
  }
}

}  // namespace
}  // namespace kavlo
