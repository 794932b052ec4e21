/*
 * Sorts the period's receipts, credits and adjustments into four amount columns and prints them,
 * while PeriodReport finds the transactions and keeps the sums. The column index that classify
 * chooses is the one that print_detail_line and print_totals walk through. Lines are put together
 * from a left part and four column pieces, so the widths of pictures, captions and rules must
 * agree for the columns to line up.
 */
#include "programs/percash/percash.h"

namespace kavlo {
namespace {

// clang-format off
constexpr PeriodReportStyle kStyle{
    .report = {.screen_title = "Print Current Receipts, Credits and Adjustments",
               .page_title = "CURRENT PERIOD RECEIPTS, CREDITS AND ADJUSTMENTS",
               .page_length = 61,
               .page_width = 128,
               .destination_position = kPeriodSelectionLength + 1,
               .cleans_heading_code = true},
    .link = Link::kReceipts,
    .heads = {"Client                                                                     Received       Discount     Adjustment        Applied",
              "Date      Chk #  Inv #  Description                                          Amount         Amount         Amount  Credit Amount",
              "--------  -----  -----  --------------------------------------------  -------------  -------------  -------------  -------------"},
    .summary_heads = {"                                    Received       Discount     Adjustment        Applied",
                      "AE   AE Name                          Amount         Amount         Amount  Credit Amount",
                      "---  ------------------------  -------------  -------------  -------------  -------------"},
    .no_data_message = "** No Current Receipts/Credits/Adjustments to print **",
};
// clang-format on

// The transaction types that count as received, as discount, as adjustment and as applied credit.
constexpr std::array<std::string_view, ColumnTotals::kColumns> kColumnTypes{"RO", "S", "W", "T"};

// What stands to the left of the four columns.
constexpr std::string_view kDetail = R"(\      \  \   \  \   \  \                                          \)";
// As wide as kDetail, 68 characters, so that four columns of 15 end at the page width of 128.
constexpr std::string_view kClientCaption = "                                                     Client Totals  ";
constexpr std::string_view kAeCaption = "                                                         AE Totals  ";
// This and kSummaryCaption are both 29 wide, which puts the amounts of the AEs and their total in
// the same columns.
constexpr std::string_view kSummaryAe = R"(\ \  \                      \)";
constexpr std::string_view kSummaryCaption = "     Total all AEs           ";

// And in each of them.
constexpr std::string_view kAmount = "  ##,###,###.##";
// Fills a column that the transaction does not use, so it must be as wide as kAmount, 15
// characters.
constexpr std::string_view kNoAmount = "               ";
constexpr std::string_view kSummaryAmount = " ###,###,###.##";
constexpr std::string_view kRule = "  -------------";
constexpr std::string_view kDoubleRule = "  =============";

}  // namespace

Percash::Percash(const Platform& platform) : PeriodReport(platform, kStyle) {}

// The first column whose types include the letter is taken. A disc_amount that is filled in
// replaces amount: type W with an amount of 40.00 and a blank disc_amount goes to column 2 as
// 40.00.
std::optional<PeriodReport::Entry> Percash::classify(const Artrans& transaction) const {
  for (std::size_t column = 0; column < kColumnTypes.size(); ++column) {
    if (!is_one_of(transaction.trans_type.letter(), kColumnTypes[column])) continue;
    return Entry{column,
                 is_blank(transaction.disc_amount) ? transaction.amount.value() : transaction.disc_amount.value()};
  }
  return std::nullopt;
}

void Percash::print_detail_line(const Artrans& transaction, const Entry& entry) {
  output().print_using(kDetail, transaction.trans_date.in_order(settings().date_order, '/'), transaction.check,
                       transaction.invoice, transaction.description);
  for (std::size_t column = 0; column < ColumnTotals::kColumns; ++column) {
    // An entry in column 2 thus comes after 30 blanks and is followed by 15.
    column == entry.column ? output().print_using(kAmount, entry.amount) : output().print(kNoAmount);
  }
  output().print_line(" ");
}

void Percash::print_client_totals(const ColumnTotals& totals) {
  // Room is asked for the rule, the totals and the blank line at once, so that they stay together.
  client_line().make_room(3);
  page().count(3);
  print_rule(kClientCaption.size(), kRule);
  print_totals(kClientCaption, kAmount, totals);
  output().blank_lines(1);
}

void Percash::print_group_totals(const ColumnTotals& totals) {
  // In client order the group is a single client, whose totals print_client_totals has just shown.
  if (!by_ae()) return;
  client_line().make_room(4);
  page().count(4);
  print_rule(kAeCaption.size(), kDoubleRule);
  print_totals(kAeCaption, kAmount, totals);
  print_rule(kAeCaption.size(), kDoubleRule);
  output().blank_lines(1);
}

// The summary's pages have no footer.
void Percash::print_ae_summary(const std::vector<AeTotals>& aes, const ColumnTotals& all_aes) {
  for (const AeTotals& ae : aes) {
    // Unlike a test of the sum, this keeps an AE whose columns cancel out, such as 100.00 received
    // and an adjustment of -100.00.
    if (ae.totals.all_zero()) continue;
    if (!page().fits(1)) page().begin();
    page().count(1);
    print_totals(format_using(kSummaryAe, ae.code, ae.name), kSummaryAmount, ae.totals);
  }
  if (!page().fits(2)) page().begin();
  print_rule(kSummaryCaption.size(), kRule);
  print_totals(kSummaryCaption, kSummaryAmount, all_aes);
}

// The rule is written out four times to match ColumnTotals::kColumns, so a change there needs one
// here. The indent is the size of the caption on the totals line.
void Percash::print_rule(std::size_t indent, std::string_view rule) {
  output().print_line(join(blanks(indent), rule, rule, rule, rule));
}

// The caption must come padded to the full width of the left part, as nothing is put between it
// and the first amount.
void Percash::print_totals(std::string_view caption, std::string_view picture, const ColumnTotals& totals) {
  output().print(caption);
  for (std::size_t column = 0; column < ColumnTotals::kColumns; ++column) output().print_using(picture, totals[column]);
  output().print_line();
}

}  // namespace kavlo
