/*
 * Turns the two sources of a run's date into a sortable form and a printed one, and supplies the
 * century that makes two-digit years comparable.
 */
#include "programs/notices/statement_date.h"

#include "shell/number_text.h"

namespace kavlo {
namespace {

constexpr int kEarliestYear = 70;
constexpr std::size_t kKeptAfterComma = 7;

}  // namespace

StatementDate StatementDate::from_options(std::string_view report_options) {
  const std::string mmddyy = left_aligned(report_options, 6);
  const std::string_view mm = slice(mmddyy, 1, 2);
  const std::string_view dd = slice(mmddyy, 3, 2);
  const std::string_view yy = slice(mmddyy, 5, 2);
  // Padded to two places, so the 5th prints with a blank in front: 030524 gives 240305 and a text
  // ending in " 5, 2024".
  const std::string day = right_aligned(number_text(whole_value_of(dd)), 2);
  return {.yymmdd = join(yy, mm, dd), .text = join(month_name(whole_value_of(mm)), ' ', day, ", ", with_century(yy))};
}

StatementDate StatementDate::from_run(const Arstatm& run) {
  const std::string_view text = right_trimmed(run.date_text);
  const std::size_t comma = text.find(',');
  const std::size_t up_to_comma = comma == std::string_view::npos ? 0 : comma + 1;
  // Keeps seven characters after the comma, or the first seven when there is none; a shorter text
  // is kept whole.
  return {.yymmdd = run.statement_date.str(), .text = std::string(text.substr(0, up_to_comma + kKeptAfterComma))};
}

std::string with_century(std::string_view date) {
  const std::string_view yy = slice(date, 1, 2);
  // 69 becomes 2069 and 70 becomes 1970.
  return join(!is_blank(yy) && whole_value_of(yy) < kEarliestYear ? "20" : "19", date);
}

}  // namespace kavlo
