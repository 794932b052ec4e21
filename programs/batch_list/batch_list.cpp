#include "programs/batch_list/batch_list.h"

#include <algorithm>
#include <utility>

namespace kavlo {
namespace {

// A receipt does not begin where there is no room for its header, one line and the gap below.
constexpr int kReceiptLines = 3;

constexpr std::string_view kCheckAndDate = R"(\   \  \      \ )";
constexpr std::string_view kOperatorColumn = R"(   \ \)";
constexpr std::string_view kUnableToPost =
    "UNABLE TO POST BATCH DUE TO MISSING DETAIL(S)!  DELETE AND REENTER RECORDS WITH MISSING DETAILS AND POST AGAIN.";

}  // namespace

BatchList::BatchList(const Platform& platform, const BatchStyle& style)
    : ReportProgram(platform, style.report), style_(style) {}

void BatchList::read_parameter() {
  chained_ = std::ranges::count(style_.posting_parameters, chain().parameter) > 0;
  if (!chained_) return;
  chain().parameter = style_.posting_parameters.front();
  chain().next = style_.posting_program;
}

void BatchList::read_report_options() {
  ReportProgram::read_report_options();
  if (to_screen()) cancel_posting();
}

void BatchList::cancel_posting() {
  chain().next = chain().menu;
  chained_ = false;
}

void BatchList::open_files() {
  handle_table().require_many_files();
  arrechdr_.open();
  distribution_.open();
  client_.open_if_present();
  summary_.open();
}

void BatchList::print_report() {
  console().show_blinking(13, style_.printing_title);
  show_print_prompt();

  arrechdr_.type = style_.header_type;
  arrechdr_.entry_oper = settings().oper_code;
  for (bool found = arrechdr_.start(); found && !poll_print_keys() && in_batch(); found = arrechdr_.next()) {
    print_receipt();
  }
  if (!any_printed_) return print_empty_batch();
  print_batch_totals();
  summary_.print_gl_summary();
}

bool BatchList::in_batch() const {
  return arrechdr_.type == style_.header_type && arrechdr_.entry_oper == settings().oper_code;
}

void BatchList::print_receipt() {
  client_.number = arrechdr_.client;
  client_.look_up();

  if (!std::exchange(any_printed_, true)) page().begin();
  page().make_room(kReceiptLines);
  const bool incomplete = arrechdr_.incomplete == "X";
  if (incomplete) any_incomplete_ = true;
  output().print_line_using(style_.header_line, join(incomplete ? "* " : "  ", arrechdr_.entry_oper), arrechdr_.client,
                            client_.name);
  page().count(1);
  total_received_ += arrechdr_.amount.value();

  const std::vector<DistributionLine> lines = distribution_.lines_of(arrechdr_);
  for (const DistributionLine& line : lines) print_distribution_line(line, &line == &lines.front());
  if (lines.empty()) print_missing_details();
  output().blank_lines(1);
  page().count(1);
}

void BatchList::print_missing_details() {
  print_distribution_line(
      {"", "---MISSING DETAILS---", arrechdr_.amount.value(), arrechdr_.debit_acct.str(), arrechdr_.credit_acct.str()},
      true);
  if (!style_.missing_details_stop_posting) return;
  cancel_posting();
  missing_found_ = true;
}

// Check, date, amount and period are the receipt's own, and stand on its first line only.
void BatchList::print_distribution_line(const DistributionLine& line, bool first) {
  const bool with_check = first && style_.shows_check && !line.is_adjustment;
  const Money received = first ? arrechdr_.amount.value() : Money();

  page().make_room(1);
  output().print_using(kCheckAndDate, with_check ? arrechdr_.check.text() : "",
                       first ? arrechdr_.trans_date.in_order(settings().date_order, '/') : "");
  output().print(received.is_zero() ? blanks(style_.amount_field.size()) : format_using(style_.amount_field, received));
  output().print_using(style_.detail_line, line.reference, first ? arrechdr_.period.month_first() : "", line.invoice,
                       line.amount, line.debit, line.credit);
  if (style_.shows_operator) output().print_using(kOperatorColumn, arrechdr_.entry_oper);
  output().print_line();
  page().count(1);

  summary_.post_line(arrechdr_.period, line.amount, line.debit, line.credit);
  total_applied_ += line.amount;
}

void BatchList::print_batch_totals() {
  page().make_room(3);
  output().print_line(style_.total_rule);
  output().print_line_using(style_.total_line, total_received_, total_applied_);
  output().print_line(style_.closing_rule);
}

void BatchList::print_empty_batch() {
  page().begin();
  output().print_line(join(style_.nothing_to_print, settings().oper_code, " to print."));
  cancel_posting();
}

int BatchList::print_heading() {
  output().blank_lines(1);
  output().print_line(summary_.in_summary() ? " " : "Batch for " + settings().oper_code);
  output().blank_lines(2);
  summary_.print_heads_or(style_.heads);
  return style_.heading_lines;
}

void BatchList::print_footer() {
  print_terminated_line();
  if (std::exchange(missing_found_, false)) {
    output().blank_lines(1);
    output().print_line(kUnableToPost);
    output().blank_lines(1);
  }
  if (any_incomplete_) {
    output().blank_lines(1);
    output().print_line("   *  denotes an incomplete transaction");
    page().count(2);
  }
}

void BatchList::after_report() {
  if (chained_) write_out();
}

void BatchList::clear_report_common() {
  if (chained_) return;  // the posting program prints with the same options
  ReportProgram::clear_report_common();
  chain().report_extra2.clear();
  chain().parameter.clear();
}

void BatchList::before_hand_over() {
  if (chained_) chain().parameter = join(page().print_date(), '\0', page().print_time());
}

}  // namespace kavlo
