#pragma once

#include <span>
#include <string_view>

#include "programs/gl_summary/gl_summary_style.h"
#include "report/report_program.h"

namespace kavlo {

// What tells the list of receipts from the list of applied credits.
struct BatchStyle {
  ReportStyle report;
  GlSummaryStyle summary;
  std::string_view printing_title;
  std::string_view header_type;

  std::string_view posting_program;
  std::span<const std::string_view> posting_parameters;  // with which it asks for the list; the first is the proper one

  std::span<const std::string_view> heads;
  int heading_lines;              // what a page's heading counts for
  std::string_view header_line;   // mark and operator, client, name
  std::string_view amount_field;  // of the header's amount
  std::string_view detail_line;   // behind that field: reference, period, invoice, amount, debit, credit
  std::string_view total_rule;
  std::string_view total_line;  // of the headers, of their lines
  std::string_view closing_rule;
  std::string_view nothing_to_print;  // the operator's code follows

  bool shows_check = false;
  bool shows_operator = false;  // at the end of every distribution line
  bool has_unapplied_cash = false;
  bool missing_details_stop_posting = false;
};

}  // namespace kavlo
