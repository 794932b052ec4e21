#pragma once

#include <string>
#include <string_view>

// Records hold dates as YYMMDD, with two-digit years.
namespace kavlo {

enum class DateOrder { kDayFirst, kMonthFirst };

// A date of six characters as it is shown: 12/26/26, or 26/12/26 with the day first.
std::string date_text(std::string_view yymmdd, DateOrder order, char separator);

// A period YYMM as it is shown: MM-YY.
std::string period_text(std::string_view yymm);

// "January" to "December"; error 5 for any other month.
std::string_view month_name(int month);

// Every year that 4 divides is a leap year, 00 included. Error 5 for a month outside 1 to 12.
int days_in_month(int month, int year);

// The date moved on, or back by a negative number of days. The year 99 is followed by 00.
std::string add_days_to_date(std::string_view yymmdd, int days);

}  // namespace kavlo
