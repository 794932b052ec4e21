/*
 * Reads the system's clocks and writes numbers as two-digit text.
 */
#include "platform/clock.h"

#include <ctime>

namespace kavlo {

std::string two_digits(int number) {
  // The added 100 keeps the result from 0 to 99 for negative numbers too: -7 gives 93, and 2005
  // gives 5, written "05".
  const int digits = (number % 100 + 100) % 100;
  return {static_cast<char>('0' + digits / 10), static_cast<char>('0' + digits % 10)};
}

std::string DateTime::yy() const { return two_digits(year); }
std::string DateTime::mm() const { return two_digits(month); }
std::string DateTime::dd() const { return two_digits(day); }

std::string DateTime::time_text() const {
  return two_digits(hour) + ':' + two_digits(minute) + ':' + two_digits(second);
}

DateTime SystemClock::now() const {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The C library counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::chrono::milliseconds SystemClock::timer() const {
  // The steady clock never runs backwards.
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace kavlo
