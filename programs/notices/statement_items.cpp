/*
 * Prints the current record in one of two styles and keeps the sums that go with it. Section
 * changes are noticed by comparing letters, so check_statement_section has to be called after each
 * step through the file. Only invoice balances enter the section subtotal and the ages; the
 * charges and credits behind them are shown but not added there.
 */
#include "programs/notices/statement_items.h"

#include <utility>

namespace kavlo {
namespace {

constexpr std::string_view kItemLine =
    R"(\   \    \      \  \                                           \##,###,###.##)";
constexpr std::string_view kInvoiceBalance = R"(                   Invoice \   \ Balance  )";
constexpr std::string_view kBareBalance = "                                 Balance  ";
constexpr std::string_view kReferenceLine = R"(                    \              \ \  \)";
constexpr std::string_view kSectionCaption = R"(\                       \ )";
constexpr std::string_view kSubtotalLine = R"(                   \                      \  ###,###,###.##)";

// Charges and finance charges. Every other transaction is in the client's favour.
constexpr std::string_view kChargeTypes = "CF";

struct SectionCaptions {
  std::string_view heading;
  // Without a value the section never has a subtotal, whatever its sum.
  std::optional<std::string_view> subtotal;
};

// A letter other than these three, such as the closing record's mark, gets neither heading nor
// subtotal.
SectionCaptions captions_of(char section, const Arctl& layout) {
  switch (section) {
    case 'O':
      return {layout.o_caption, layout.o_total_caption.text()};
    case 'C':
      return {layout.c_caption, layout.c_total_caption.text()};
    case 'R':
      return {layout.r_caption, std::nullopt};
    default:
      return {};
  }
}

}  // namespace

void StatementItems::check_statement_section() {
  // Before the first call there is no current section, which equals no letter, so the first
  // section always gets its caption.
  if (line_.section.letter() == current_section_) return;
  if (current_section_) print_section_subtotal(captions_of(*current_section_, page_.layout()).subtotal);
  current_section_ = line_.section.letter();
  print_section_caption(captions_of(*current_section_, page_.layout()).heading);
}

void StatementItems::print_section_caption(std::string_view caption) {
  if (is_blank(caption)) return;
  page_.print_line(format_using(kSectionCaption, caption));
  page_.blank_line();
}

void StatementItems::print_section_subtotal(std::optional<std::string_view> caption) {
  // Cleared before any return, so that a sum that is not shown cannot enter the next section.
  const Money total = std::exchange(section_total_, Money());
  page_.blank_line();
  if (total.is_zero() || !caption) return;
  page_.print_amount_line(format_using(kSubtotalLine, *caption, total), total.is_negative());
  page_.blank_line();
}

void StatementItems::print_full_detail_item() {
  // Balance lines return here, so a reference is printed only above credits and transactions.
  if (line_.is_balance_line()) return print_invoice_balance_line();
  if (!is_blank(line_.reference)) {
    page_.print_line(format_using(kReferenceLine, page_.layout().ref_caption, line_.reference));
  }
  line_.is_credit_line() ? print_credit_line() : print_transaction_line();
}

void StatementItems::print_transaction_line() {
  const Money amount = line_.amount.value();
  // Gathers the invoice's charges for print_invoice_balance_line to compare with its balance.
  // Finance charges, type F, are left out.
  if (line_.line_type == "C") invoice_charges_ += amount;

  // An invoice is named on the first of its lines only.
  const bool named_already = line_.invoice == current_invoice_;
  current_invoice_ = line_.invoice;
  // The sign counts as well as the type: an F of 10.00 is a charge, but a C of -5.00 is shown as a
  // credit.
  const bool is_charge = is_one_of(line_.line_type.letter(), kChargeTypes) && !amount.is_negative();
  print_item_line(line_.shows_invoice() && !named_already, !is_charge);
}

void StatementItems::print_invoice_balance_line() {
  // Comes before the return below, because a balance that is not printed still belongs in the
  // subtotal and the ages.
  count_balance();

  // The line is only worth printing when the invoice has been paid in part.
  const Money balance = line_.amount.value();
  // The exchange stands first so that it always runs and the next invoice starts from zero.
  // Charges of 100.00 with a balance of 100.00 print nothing; after a payment of 40.00 the balance
  // of 60.00 is printed. Zero and negative balances are not.
  if (std::exchange(invoice_charges_, Money()) == balance || !balance.is_positive()) return;
  const std::string caption =
      line_.shows_invoice() ? format_using(kInvoiceBalance, line_.invoice) : std::string(kBareBalance);
  page_.print_line(join(caption, left_trimmed(line_.amount), ' '));
  page_.blank_line();
}

// Leaves the section total and the ages as they are.
void StatementItems::print_credit_line() { print_item_line(/*with_invoice=*/false, /*is_credit=*/true); }

// Here the balance line prints as an item of its own, with its own date and description, and a
// negative one is shown as a credit.
void StatementItems::print_open_balance() {
  print_item_line(line_.shows_invoice(), line_.amount.value().is_negative());
  page_.blank_line();
  count_balance();
}

void StatementItems::print_item_line(bool with_invoice, bool is_credit) {
  // An empty text still fills its field, so the columns to the right stay in place.
  const std::string_view invoice = with_invoice ? line_.invoice.text() : "";
  page_.print_amount_line(
      format_using(kItemLine, invoice, line_.item_date.month_first('-'), line_.description, line_.amount.value()),
      is_credit);
}

// Both styles count through here, once for each balance line they handle, so subtotal and ages
// rest on the same amounts.
void StatementItems::count_balance() {
  section_total_ += line_.amount.value();
  aging_.age_statement_item(line_.item_date, line_.amount.value());
}

}  // namespace kavlo
