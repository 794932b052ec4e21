#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "datafiles/data_file.h"
#include "datafiles/records/arglt.h"
#include "datafiles/records/glacctnn.h"
#include "programs/gl_summary/gl_summary_style.h"
#include "report/page.h"

namespace kavlo {

// The G/L distribution summary at the end of a list: for each period, and then for all of them, the debits and credits
// of every account. The list posts its lines as it goes, into a work file of the operator's.
class GlSummary {
 public:
  // `poll_print_keys` gives whether the operator has just pressed Esc.
  GlSummary(Books& books, Page& page, const GlSummaryStyle& style, std::function<bool()> poll_print_keys);

  // Opens the chart of accounts and creates the work file.
  void open();

  // Posts an amount under its period, YYMM, and under all periods. Error 6 when a sum outgrows its field.
  void post_line(std::string_view period, Money amount, std::string_view debit_account,
                 std::string_view credit_account);

  void print_gl_summary();

  // Whether the summary has begun.
  [[nodiscard]] bool in_summary() const { return in_summary_; }

  // For the list's page heading: the summary's column heads once it has begun, and the list's own before.
  void print_heads_or(std::span<const std::string_view> list_heads);

  void delete_gl_work_files();

 private:
  void post(std::string_view period, std::string_view account, Money debit, Money credit);
  void start_summary();
  void print_heads(std::span<const std::string_view> heads);
  void print_gl_summary_line(std::string_view label);
  void print_gl_period_totals();
  std::string_view lookup_gl_account_name();

  Page& page_;
  const GlSummaryStyle& style_;
  std::function<bool()> poll_print_keys_;
  DataFile<Arglt> arglt_;
  DataFile<Glacctnn> glacctnn_;
  bool in_summary_ = false;
  bool all_periods_due_ = false;  // some amounts stand there alone
  Money debit_sum_;
  Money credit_sum_;
};

}  // namespace kavlo
