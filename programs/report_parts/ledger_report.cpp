/*
 * Decides which program follows a ledger report, and prints the closing parts that such reports
 * share: the trailer, the page without data and the grand totals.
 */
#include "programs/report_parts/ledger_report.h"

namespace kavlo {

std::string LedgerReport::choose_next_program() {
  if (operator_stop()) return std::string(kOptionsProgram);
  if (to_printer() && all_selected()) {
    clear_report_common();
    return chain().menu;
  }
  mark_options_used();
  return view_or_repeat();
}

void LedgerReport::print_trailer() {
  print_terminated_line();
  print_footer();
}

void LedgerReport::print_no_data_page(std::string_view message) {
  page().begin();
  output().blank_lines(2);
  output().print_line(centre_text(message, 1, page_width_));
}

void LedgerReport::print_grand_totals(std::string_view rule, std::string_view picture, Money left, Money right) {
  // Room is made for all four lines before the first is printed, so a page break cannot part the
  // totals from their rule.
  page().make_room(4);
  page().count(4);
  output().blank_lines(1);
  output().print_line(rule);
  output().print_line_using(picture, left, right);
  output().blank_lines(1);
}

}  // namespace kavlo
