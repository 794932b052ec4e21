/*
 * Checks what a statement looks like on paper: where its blocks fall, which items the detail
 * styles show, how balances are aged, and how pages break. The tests fill the print file by hand,
 * start a run and compare the printout line by line or by telling fragments. Amounts and dates are
 * chosen so that a wrong sum, column or age shows in the text. No statement exists until a test
 * adds one.
 */
#include <algorithm>

#include "tests/programs/notices/statement_books.h"

namespace kavlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class StatementTest : public StatementBooks {
 protected:
  // The lines between the messages and the balance of the first statement.
  Lines details() const {
    const Lines lines = lines_of(printed());
    // The eight lines left out are the heading that a continuation page repeats. The end is the
    // first line that closes with the rule, so no detail line may end like it; without a rule, the
    // rest of the printout is taken. `lines` is a named local because both iterators must point
    // into the same list.
    return {lines.begin() + 8, std::ranges::find_if(lines, [](const auto& line) { return line.ends_with(kRule); })};
  }

  // The layout's `total_rule` with the blanks that fill its field; they count in the comparison.
  static constexpr std::string_view kRule = "=====             ";
};

TEST_F(StatementTest, PutsEveryBlockOnTheLineThatTheLayoutNames) {
  layout.first_line = "02";
  layout.heading_line = "03";
  layout.remit_line = "06";
  layout.address_line = "10";
  layout.message_line = "05";  // passed by then
  layout.detail_line = "19";
  layout.total_line = "28";
  layout.aging_line = "36";
  // The leading blanks do not count when a line is centred: BILL gets (80 - 4) / 2 = 38 blanks.
  // Headings 2 to 4 are empty and take up no line, so Autumn comes right below.
  layout.heading(1) = "  BILL";
  layout.heading(5) = "Autumn";
  layout.message(2) = "Closed on Friday.";
  layout.center_lines = "Y";
  // The empty second line of the address is closed up, and Bath moves up under the street.
  add_client("0320", "Quill Press and Sons", {"1 Ink Row", "", "Bath"});
  add_statement("0320", {{.amount = "1250.00"}, {.type = 'Y', .amount = "1250.00"}}, "1250.00");
  // Month, day and year. The item of December 15 is then 21 days old and ages as current.
  station.chain.report_options = "010527";
  start();

  // clang-format off
  EXPECT_EQ(lines_of(printed()), (Lines{
      "<end> ", " ",
      "                                      BILL",
      "                                     Autumn",
      " ",
      "                                    Pay to:",
      "                                Tidewater Studio",
      "                                     Box 12",
      " ",
      "     Quill Press and Sons          # 400-0320 ",
      "     1 Ink Row                       ",
      "     Bath                          ",
      "  ",
      "     ATTN: Accounts                                 January  5, 2027",
      blanks(79), left_aligned("Closed on Friday.", 79), blanks(79),
      " ",
      "Earlier                   ",
      " ",
      "00100    12-15-26  Studio time                                       1,250.00 ",
      " ",
      "                   Earlier in all                  1,250.00 ",
      " ", " ", " ",
      "                                                              =====             ",
      "                                         Please pay                 $1,250.00 ",
      "                                                              =====             ",
      "  Thirty days net.                       ",
      " ", " ", " ",
      "                   By age                                               ",
      "   Current         31 -  60 day    61 -  90 day    91 - 120 day   over 120 days",
      "  -------------   -------------   -------------   -------------   -------------",
      "       1,250.00            0.00            0.00            0.00            0.00",
      "\f"}));
  // clang-format on
}

TEST_F(StatementTest, PutsTheRemittanceLinesBesideAnAddressOfAnyLength) {
  // The name of 19 characters gets a field of 21, and the one of 32 is cut to 30. The addresses
  // have one, two or three lines, so the three remittance lines outlast them, match them or end
  // before them.
  add_client("0001", "Nineteen characters", {"One", "", ""});
  add_client("0002", "Thirty-two characters in a name.", {"One", "Two", ""});
  add_client("0003", "Short", {"One", "", "Three"});
  add_client("0004", "Short", {"One", "Two", "Three"});
  // Client 0005 has no record. It comes right after 0004, whose three address lines and attention
  // name would show if they were kept.
  for (const char* client : {"0001", "0002", "0003", "0004", "0005"}) add_statement(client, {}, "0");
  start();

  for (const char* block : {
           "     Nineteen characters  # 400-0001           Pay to:                          \n"
           "     One                                        Tidewater Studio                \n"
           "                                               Box 12                           \n  \n",

           "     Thirty-two characters in a nam# 400-0002  Pay to:                          \n"
           "     One                                        Tidewater Studio                \n"
           "     Two                                       Box 12                           \n  \n",

           "     One                                        Tidewater Studio                \n"
           "     Three                                     Box 12                           \n  \n",

           "     Two                                       Box 12                           \n"
           "     Three                          \n  \n",

           // Nothing is left of the client before.
           "     *** Not in file ***  #    -0005           Pay to:                          \n"
           "                                                Tidewater Studio                \n"
           "                                               Box 12                           \n  \n"
           "     ATTN:                                          December 31, 2026\n",
       }) {
    EXPECT_THAT(printed(), HasSubstr(block));
  }
}

TEST_F(StatementTest, ShowsEveryTransactionAndThePartlyPaidBalancesInFullDetail) {
  // Invoice 00100 comes to 100.00 + 1.50 - 40.00 = 61.50, and its balance is printed as the record
  // has it, "61.5". Invoice 00102 has no receipt and so gets no balance line. The first section
  // adds up the balances, 61.50 + 20.00 = 81.50, and the whole is 81.50 - 5.00 - 7.00 = 69.50.
  add_statement("0310",
                {
                    {.amount = "100.00", .reference = "PO-7"},
                    {.type = 'F', .amount = "1.50"},
                    {.type = 'R', .amount = "40.00"},
                    {.type = 'Y', .amount = "61.5"},
                    {.amount = "30.00", .invoice = "00101", .show_invoice = 'N'},
                    {.type = 'R', .amount = "10.00", .invoice = "00101", .show_invoice = 'N'},
                    {.type = 'Y', .amount = "20.00", .invoice = "00101", .show_invoice = 'N'},
                    {.amount = "-5.00", .invoice = "00102", .section = 'C'},
                    {.type = 'Y', .amount = "-5.00", .invoice = "00102", .section = 'C'},
                    {.type = 'Z', .amount = "7.00", .section = 'R'},
                },
                "69.50");
  start();

  EXPECT_EQ(details(), (Lines{
                           "Earlier                   ",
                           " ",
                           "                    Your order       PO-7",
                           "00100    12-15-26  Studio time                                         100.00 ",
                           "         12-15-26  Studio time                                           1.50 ",
                           "         12-15-26  Studio time                                          40.00CR",
                           "                   Invoice 00100 Balance  61.5 ",
                           " ",
                           "         12-15-26  Studio time                                          30.00 ",
                           "         12-15-26  Studio time                                          10.00CR",
                           "                                 Balance  20.00 ",
                           " ",
                           " ",
                           "                   Earlier in all                     81.50 ",
                           " ",
                           "00102    12-15-26  Studio time                                          -5.00CR",
                           " ",
                           "                   This month in all                  -5.00CR",
                           " ",
                           "Received                  ",
                           " ",
                           "         12-15-26  Studio time                                           7.00CR",
                           " ",
                       }));
}

TEST_F(StatementTest, ShowsOneLineForEachInvoiceInTheBalancesOnlyStyle) {
  layout.detail_style = "B";
  // The balance record supplies the line, with its own date and amount. Invoice 00101 is left out
  // because its balance is zero, and 00103 because it has no balance record. The total is 60.00 -
  // 5.00 = 55.00; the 7.00 of type Z is listed but not part of it.
  add_statement("0310",
                {
                    {},
                    {.type = 'R'},
                    {.type = 'Y', .amount = "60.00", .date = "261101"},
                    {.type = 'Z', .amount = "7.00"},
                    {.invoice = "00101"},
                    {.type = 'Y', .amount = "0.00", .invoice = "00101"},
                    {.invoice = "00102"},
                    {.type = 'Y', .amount = "-5.00", .invoice = "00102", .show_invoice = 'N'},
                    {.invoice = "00103"},  // without its balance line
                },
                "48.00");
  start();
  EXPECT_EQ(details(), (Lines{
                           "Earlier                   ",
                           " ",
                           "00100    11-01-26  Studio time                                          60.00 ",
                           " ",
                           "         12-15-26  Studio time                                           7.00CR",
                           "         12-15-26  Studio time                                          -5.00CR",
                           " ",
                           " ",
                           "                   Earlier in all                     55.00 ",
                           " ",
                       }));
  // November 1 is exactly 60 days before December 31 and still belongs to the column that ends at
  // 60. The item of type Z is not aged, so the columns add up to 55.00 and not to the 48.00 of the
  // statement.
  EXPECT_THAT(printed(),
              HasSubstr("          -5.00           60.00            0.00            0.00            0.00\n"));

  // With this set, the invoice with a zero balance gets its line after all.
  run.zero_items = "Y";
  start();
  EXPECT_THAT(printed(), HasSubstr("00101    12-15-26  Studio time                                           0.00 \n"));
}

TEST_F(StatementTest, AgesTheBalancesAcrossTheTurnOfTheCentury) {
  std::vector<Item> balances;
  int amount = 1;
  // Seen from January 31, 2000, these are the edges of the columns: January 1 is 30 days back,
  // December 31 is 31, December 2 is 60, December 1 is 61, October 3 is 120 and October 2 is 121.
  // Year 69 is read as 2069, which is not yet due and so current, and year 70 as 1970.
  for (const char* date : {"690101", "000101", "991231", "991202", "991201", "991003", "991002", "700101"}) {
    balances.push_back({.type = 'Y', .amount = std::to_string(amount), .date = date});
    // Doubling makes every sum tell its items: 3 can be only 1 + 2, and 192 only 64 + 128.
    amount *= 2;
  }
  add_statement("0310", balances, "255.00");
  station.chain.report_options = "013100";
  start();
  EXPECT_THAT(printed(), HasSubstr("January 31, 2000\n"));
  EXPECT_THAT(printed(),
              HasSubstr("           3.00           12.00           16.00           32.00          192.00\n"));

  layout.print_aging = "N";
  station.chain.report_options = "030587";
  start();
  EXPECT_THAT(printed(), HasSubstr("March  5, 1987\n"));
  EXPECT_THAT(printed(), Not(HasSubstr("By age")));
}

TEST_F(StatementTest, NeitherDunsNorAgesWhenNothingIsDueAndCarriesNothingOver) {
  // The 100.00 aged here, in a statement that is in credit, must not turn up in the columns of the
  // third statement, which show just its own 3.00.
  add_statement("0310", {{.type = 'Y'}}, "-12.50");
  add_statement("0310", {}, "0.00");
  add_statement("0310", {{.type = 'Y', .amount = "3.00"}}, "3.00");
  start();

  // The page ends right after the second rule, which leaves no room for the dunning text or the
  // ages.
  const std::string last_rule = join('\n', blanks(62), kRule, "\n\f\n");
  EXPECT_THAT(printed(), HasSubstr("In your favour                $12.50CR" + last_rule));
  EXPECT_THAT(printed(), HasSubstr("Please pay                     $0.00 " + last_rule));
  EXPECT_THAT(printed(), HasSubstr("-\n           3.00            0.00"));
}

TEST_F(StatementTest, HeadsEveryContinuationPageLikeTheFirst) {
  layout.last_detail_line = "13";
  add_statement("0310", std::vector<Item>(6), "600.00");
  start();

  // Two items fit below the caption, and four on the next page; the last of those starts a third for the balance.
  const Lines lines = lines_of(printed());
  ASSERT_GT(lines.size(), 36);
  const Lines heading(&lines[0], &lines[8]);
  EXPECT_EQ(lines[12], "\f");
  EXPECT_EQ(Lines(&lines[13], &lines[21]), heading);
  // Neither the caption nor the invoice number is repeated on the new page.
  EXPECT_THAT(lines[21], StartsWith("         12-15-26"));
  EXPECT_EQ(lines[25], "\f");
  EXPECT_EQ(Lines(&lines[26], &lines[34]), heading);
  EXPECT_THAT(lines[36], HasSubstr("$600.00"));
}

TEST_F(StatementTest, MovesABalanceThatDoesNotFitToTheNextPageOneLineLower) {
  layout.total_line = "61";
  add_statement("0310", {}, "0.00");
  start();

  const Lines lines = lines_of(printed());
  ASSERT_EQ(lines.size(), 60 + 64);
  EXPECT_EQ(lines[59], "\f");
  EXPECT_THAT(Lines(lines.end() - 4, lines.end()),
              ElementsAre(HasSubstr(kRule), HasSubstr("$0.00"), HasSubstr(kRule), "\f"));
}

}  // namespace
}  // namespace kavlo
