/*
 * Formats and moves dates kept as text, with the parts cut out by positions that count from 1. To
 * move a date, the days are added to the day of the month, and the surplus or shortage is then
 * carried one month at a time until the day fits its month.
 */
#include "shell/dates.h"

#include <tuple>
#include <utility>

#include "platform/clock.h"
#include "platform/error.h"
#include "runtime/decimal.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

struct Month {
  std::string_view name;
  int days;
};

constexpr Month kMonths[] = {
    {"January", 31}, {"February", 28}, {"March", 31},     {"April", 30},   {"May", 31},      {"June", 30},
    {"July", 31},    {"August", 31},   {"September", 30}, {"October", 31}, {"November", 30}, {"December", 31},
};

const Month& month_numbered(int month) {
  if (month < 1 || month > 12)
    throw Failure(Error::kIllegalValue, "", "There is no month " + std::to_string(month) + '.');
  return kMonths[month - 1];
}

// Gives the month within 1 to 12, and the year carried.
std::pair<int, int> normalise_month(int month, int year) {
  // The year may run past 99 here. The leap year test still holds, since 100 divides by 4 just as
  // 00 does.
  for (; month > 12; month -= 12) ++year;
  for (; month < 1; month += 12) --year;
  return {month, year};
}

}  // namespace

std::string date_text(std::string_view yymmdd, DateOrder order, char separator) {
  std::string_view first = slice(yymmdd, 3, 2);
  std::string_view second = slice(yymmdd, 5, 2);
  if (order == DateOrder::kDayFirst) std::swap(first, second);
  return join(first, separator, second, separator, slice(yymmdd, 1, 2));
}

std::string period_text(std::string_view yymm) { return join(slice(yymm, 3, 2), '-', slice(yymm, 1, 2)); }

std::string_view month_name(int month) { return month_numbered(month).name; }

int days_in_month(int month, int year) { return month_numbered(month).days + (month == 2 && year % 4 == 0 ? 1 : 0); }

std::string add_days_to_date(std::string_view yymmdd, int days) {
  int year = whole_value_of(slice(yymmdd, 1, 2));
  int month = whole_value_of(slice(yymmdd, 3, 2));
  int day = whole_value_of(slice(yymmdd, 5, 2)) + days;
  // The length of the month being left is taken off before moving on: 260130 plus 30 days is day
  // 60, then 29 in February, then 1 in March, giving 260301.
  while (day > days_in_month(month, year)) {
    day -= days_in_month(month, year);
    std::tie(month, year) = normalise_month(month + 1, year);
  }
  // Going back, the month changes first, because the length to add is that of the month entered:
  // 260301 less 1 day is day 0, and February's 28 makes it 260228.
  while (day < 1) {
    std::tie(month, year) = normalise_month(month - 1, year);
    day += days_in_month(month, year);
  }
  return two_digits(year) + two_digits(month) + two_digits(day);
}

}  // namespace kavlo
