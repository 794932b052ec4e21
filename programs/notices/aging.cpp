/*
 * Works out one cutoff date for each limit, then adds each invoice balance to the first age whose
 * cutoff its date reaches. Dates are compared as text with the century in front, so that 1999
 * sorts before 2000. The sums gather until the block is printed.
 */
#include "programs/notices/aging.h"

#include <algorithm>

#include "programs/notices/statement_date.h"

namespace kavlo {
namespace {

constexpr std::string_view kCaptionLine = R"(                   \                                                   \)";
constexpr std::string_view kHeadLine =
    "   Current         ## - ### day   ### - ### day   ### - ### day   over ### days";
constexpr std::string_view kDashLine =
    "  -------------   -------------   -------------   -------------   -------------";
constexpr std::string_view kAmountsLine =
    " ###,###,###.##  ###,###,###.##  ###,###,###.##  ###,###,###.##  ###,###,###.##";

}  // namespace

void Aging::compute_aging_cutoffs(std::string_view statement_date) {
  if (is_blank(statement_date)) throw Failure(Error::kNoStatementDate, "", "The statement run has no date.");
  // Counts on from last_limit_, so this has to run while that is still 0. If a date fails,
  // last_limit_ tells which limit it was.
  for (std::string& cutoff : cutoffs_) cutoff = with_century(add_days_to_date(statement_date, -days(++last_limit_)));
}

void Aging::age_statement_item(std::string_view item_date, Money amount) {
  const std::string date = with_century(item_date);
  // The limits must rise for this search to work. With 30 and 60 days, a statement of 240331 has
  // the cutoffs 20240301 and 20240131: an item of 240301 is still current, and one of 240215 goes
  // to bucket 1.
  int bucket = 0;
  while (bucket < kLimits && cutoffs_[bucket] > date) ++bucket;
  last_limit_ = std::min(bucket + 1, kLimits);
  buckets_[bucket] += amount;
}

void Aging::print_aging_block(StatementPage& page, bool balance_due) {
  // The layout names the line of the dashes, which is the block's third.
  page.skip_to_line(whole_value_of(layout_.aging_line) - 2);
  if (layout_.print_aging == "Y" && balance_due) print_aging_lines(page);
  // Emptied even when nothing was printed, or the sums would run into the next statement.
  buckets_ = {};
}

void Aging::print_aging_lines(StatementPage& page) const {
  page.print_line(format_using(kCaptionLine, layout_.aging_caption));
  page.print_line(format_using(kHeadLine, days(1) + 1, days(2), days(2) + 1, days(3), days(3) + 1, days(4), days(4)));
  page.print_line(kDashLine);
  page.print_line(format_using(kAmountsLine, buckets_[0], buckets_[1], buckets_[2], buckets_[3], buckets_[4]));
}

}  // namespace kavlo
