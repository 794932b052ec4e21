/*
 * Prints one statement from its run of records, from the opening record to the closing one, or
 * reads past it. The detail loop moves the file forward while StatementItems prints whatever
 * record is current, so the two must stay in step. The balance comes from the closing record, and
 * it decides whether dunning lines and ages follow.
 */
#include "programs/notices/client_statement.h"

#include <utility>

namespace kavlo {
namespace {

constexpr int kPageLength = 60;

constexpr std::string_view kRuleLine =
    R"(                                                              \                \)";
constexpr std::string_view kBalanceLine =
    R"(                                         \                  \ $$##,###,###.##)";
constexpr std::string_view kDunningLine = R"(  \                                     \)";

}  // namespace

ClientStatement::ClientStatement(DataFile<Arstptr>& arstptr, StatementPage& page, Aging& aging, bool show_zero_items,
                                 std::function<bool()> stopped)
    : arstptr_(arstptr),
      page_(page),
      layout_(page.layout()),
      aging_(aging),
      items_(page, aging, arstptr),
      show_zero_items_(show_zero_items),
      stopped_(std::move(stopped)) {}

void ClientStatement::print_statement() {
  page_.begin();
  if (stopped_() || !print_statement_details() || stopped_()) return;

  // Only valid here because the details ended on the closing record.
  const Money balance = arstptr_.balance_amount.value();
  print_statement_balance(balance);
  if (balance.is_positive()) print_dunning_lines();
  aging_.print_aging_block(page_, balance.is_positive());
  page_.eject();
}

void ClientStatement::pass_over() {
  do {
    read_on();
  } while (!arstptr_.is_closing_record());
}

void ClientStatement::read_on() {
  if (!arstptr_.next()) throw arstptr_.failure(Error::kRequestFailed, "A statement has no closing record.");
}

bool ClientStatement::print_statement_details() {
  // The style "G" shows every line; any other value shows balances only.
  const bool balances_only = layout_.detail_style != "G";
  page_.skip_to_line(layout_.detail_line);
  read_on();
  items_.check_statement_section();

  while (!arstptr_.is_closing_record()) {
    balances_only ? print_balance_only_item() : items_.print_full_detail_item();
    if (stopped_()) return false;
    // Looked at between items only, so the lines of one item are not split by a new page.
    if (!page_.has_room_above(whole_value_of(layout_.last_detail_line))) {
      page_.start_continuation_page();
      if (stopped_()) return false;
    }
    // The balances-only style may have reached the closing record already; reading on from there
    // would run into the next statement.
    if (!arstptr_.is_closing_record()) read_on();
    items_.check_statement_section();
  }
  return true;
}

void ClientStatement::print_balance_only_item() {
  if (arstptr_.is_credit_line()) return items_.print_credit_line();

  // This is the first line of an invoice, and its balance line is the last.
  do {
    read_on();
    if (arstptr_.is_closing_record() || arstptr_.is_credit_line()) return;
  } while (!arstptr_.is_balance_line());
  // The lines read on the way here are not printed; the balance line stands for them.
  if (show_zero_items_ || !arstptr_.amount.value().is_zero()) items_.print_open_balance();
}

void ClientStatement::print_statement_balance(Money balance) {
  const int total_line = whole_value_of(layout_.total_line);
  // Does nothing if the details already reach this far down, and the balance then follows them
  // directly.
  page_.skip_to_line(total_line - 1);
  if (!page_.has_room_above(kPageLength)) {
    page_.start_continuation_page();
    stopped_();  // too late for this statement, but no other will follow
    page_.skip_to_line(total_line);
  }

  const std::string rule = format_using(kRuleLine, layout_.total_rule);
  const std::string_view caption = balance.is_negative() ? layout_.credit_caption.text() : layout_.due_caption.text();
  page_.print_line(rule);
  // The sign is dropped from the figure: a balance of -25.00 prints as 25.00 under the credit
  // caption. Zero takes the due caption.
  page_.print_amount_line(format_using(kBalanceLine, caption, balance.absolute()), balance.is_negative());
  page_.print_line(rule);
}

void ClientStatement::print_dunning_lines() {
  for (int number = 1; number <= layout_.dunning.kCount; ++number) {
    const Field line = layout_.dunning(number);
    // Blank lines are left out, so the others close up.
    if (!is_blank(line)) page_.print_line(format_using(kDunningLine, line));
  }
  page_.blank_line();
}

}  // namespace kavlo
