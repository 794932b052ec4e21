/*
 * Gathers debits and credits by period and account in a work file and prints them as a summary.
 * The owner calls open, then post_line for each amount, and print_gl_summary once the list is
 * done. Each amount is also posted under a key for all periods, which supplies the closing block.
 */
#include "programs/gl_summary/gl_summary.h"

namespace kavlo {

GlSummary::GlSummary(Books& books, Page& page, const GlSummaryStyle& style, std::function<bool()> poll_print_keys)
    : page_(page), style_(style), poll_print_keys_(std::move(poll_print_keys)), arglt_(books), glacctnn_(books) {}

void GlSummary::open() {
  glacctnn_.open_if_present();
  arglt_.create();
}

void GlSummary::post_line(std::string_view period, Money amount, std::string_view debit_account,
                          std::string_view credit_account) {
  // A damaged period of code 255 is the key of all periods. Its amounts go there once, and that block must print.
  if (period == Arglt::kAllPeriods) {
    // An ordinary amount makes four postings, a debit and a credit under its own period and the
    // same two under all periods. Here the first two are left out, or the amount would count
    // double.
    all_periods_due_ = true;
  } else {
    post(period, debit_account, amount, Money());
    post(period, credit_account, Money(), amount);
  }
  post(Arglt::kAllPeriods, debit_account, amount, Money());
  post(Arglt::kAllPeriods, credit_account, Money(), amount);
}

void GlSummary::post(std::string_view period, std::string_view account, Money debit, Money credit) {
  // The record is blanked first so that a new key does not start with the amounts of the record
  // handled before.
  arglt_.blank();
  arglt_.period = period;
  arglt_.account = account;
  const bool posted_before = arglt_.read();
  arglt_.debit_amount = arglt_.debit_amount.value() + debit;
  arglt_.credit_amount = arglt_.credit_amount.value() + credit;
  arglt_.require(posted_before ? arglt_.update() : arglt_.add(), Error::kRequestFailed);
}

void GlSummary::print_gl_summary() {
  start_summary();

  std::string period;
  bool single_period = true;
  bool all_periods_follow = false;
  for (bool found = arglt_.first(); found && !poll_print_keys_(); found = arglt_.next()) {
    all_periods_follow = arglt_.period == Arglt::kAllPeriods;
    // The key for all periods sorts last, so the ordinary periods are finished here. The loop is
    // left with the first record of the closing block still current.
    if (all_periods_follow) break;

    const bool new_period = arglt_.period != period;
    if (new_period && !period.empty()) {
      single_period = false;
      print_gl_period_totals();
    }
    period = arglt_.period;
    print_gl_summary_line(new_period ? arglt_.period.month_first() : " ");
  }
  print_gl_period_totals();

  // After a single period, the block for all periods would only repeat it.
  if ((single_period && !all_periods_due_) || !all_periods_follow) return;
  // Prints the record at which the loop stopped; the loop below starts with the one after it.
  print_gl_summary_line("All ");
  while (arglt_.next()) print_gl_summary_line(" ");
  print_gl_period_totals();
}

void GlSummary::start_summary() {
  // This is set before a page begins, because a heading that uses print_heads_or chooses its
  // column heads by it.
  in_summary_ = true;
  if (!style_.may_share_a_page || !page_.fits(8)) return page_.begin();
  page_.print_footer();
  page_.output().print_line();
  page_.output().print_line();
  print_heads(style_.heads);
  page_.count(5);
}

void GlSummary::print_heads_or(std::span<const std::string_view> list_heads) {
  print_heads(in_summary_ ? style_.heads : list_heads);
}

void GlSummary::print_heads(std::span<const std::string_view> heads) {
  for (const std::string_view head : heads) page_.output().print_line(head);
}

void GlSummary::print_gl_summary_line(std::string_view label) {
  const std::string_view name = lookup_gl_account_name();
  page_.make_room(1);
  page_.count(1);

  const PictureItem account = style_.accounts_as_numbers ? PictureItem(value_of(arglt_.account)) : arglt_.account;
  const Money debit = arglt_.debit_amount.value();
  const Money credit = arglt_.credit_amount.value();
  page_.output().print_line_using(style_.line_format, label, account, name, debit, credit);
  debit_sum_ += debit;
  credit_sum_ += credit;
}

void GlSummary::print_gl_period_totals() {
  // The rule, the totals and three blank lines make the five lines that must stay together.
  if (!page_.fits(5)) {
    if (style_.footer_before_totals) page_.print_footer();
    page_.begin();
  }
  page_.count(5);
  page_.output().print_line(style_.total_rule);
  page_.output().print_line_using(style_.total_format, debit_sum_, credit_sum_);
  page_.output().blank_lines(3);
  // Each block starts again from zero, so the closing block shows its own sums and not those of
  // the periods before it.
  debit_sum_ = credit_sum_ = Money();
}

std::string_view GlSummary::lookup_gl_account_name() {
  if (!glacctnn_.is_switched_on()) return "";
  glacctnn_.account = arglt_.account;
  // Where the style asks for it, an account found with a flag other than "N" shows this text in
  // place of its name.
  if (glacctnn_.read() && style_.flags_other_accounts && glacctnn_.flag != "N") return "Not accounting ACCOUNT";
  return glacctnn_.name;
}

void GlSummary::delete_gl_work_files() {
  if (!style_.keeps_work_file) arglt_.discard();
}

}  // namespace kavlo
