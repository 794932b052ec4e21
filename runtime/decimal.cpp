/*
 * Turns text into exact decimals and back, and rounds and compares them, all in integer
 * arithmetic. Reading holds units to 18 digits, which leaves room in 64 bits for the half that
 * rounding adds. Both whole_value_of() and fixed_text() go through rounded_to(), so they round
 * alike.
 */
#include "runtime/decimal.h"

#include <algorithm>
#include <limits>

#include "platform/error.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

constexpr auto kLargestUnits = static_cast<std::int64_t>(power_of_ten(Decimal::kMostDigits) - 1);

}  // namespace

std::int64_t Decimal::rounded_to(int places) const {
  if (places == decimals) return units;
  if (places < decimals) {
    const auto divisor = static_cast<std::int64_t>(power_of_ten(decimals - places));
    // Division cuts toward zero, so half the divisor is added first, with the number's sign:
    // 12.345 to 2 places is (12345 + 5) / 10 = 1235, and -12.345 gives -1235.
    return (units + (units < 0 ? -divisor : divisor) / 2) / divisor;
  }
  std::int64_t scaled = 0;
  if (__builtin_mul_overflow(units, power_of_ten(places - decimals), &scaled)) throw Failure(Error::kOverflow);
  return scaled;
}

// Multiplies crosswise to reach a common scale: 1.5 and 1.50 both become 1500 and count as equal.
std::strong_ordering operator<=>(Decimal left, Decimal right) {
  return left.units * power_of_ten(right.decimals) <=> right.units * power_of_ten(left.decimals);
}

Decimal value_of(std::string_view text) {
  text = left_trimmed(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  Decimal number;
  bool behind_point = false;
  for (const char character : text) {
    if (character == '.' && !behind_point) {
      behind_point = true;
    } else if (!is_digit(character)) {
      break;
    } else if (number.units <= kLargestUnits / 10 && number.decimals < Decimal::kMostDigits) {
      number.units = number.units * 10 + (character - '0');
      number.decimals += behind_point ? 1 : 0;
    } else if (!behind_point) {
      // This stays above the limit tested before, so later digits, even behind a point, change
      // nothing more.
      number.units = kLargestUnits;
    }
  }
  if (negative) number.units = -number.units;
  return number;
}

int whole_value_of(std::string_view text) {
  constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(value_of(text).rounded_to(0), -kLargest, kLargest));
}

std::string fixed_text(Decimal number, int places) {
  const std::int64_t units = number.rounded_to(places);
  auto rest = static_cast<std::uint64_t>(units < 0 ? -WideInteger{units} : units);

  std::string text;
  // Digits come out lowest first. Going on to `places` when nothing is left supplies the zeros: 5
  // units at 2 places give "50.0", reversed "0.05".
  for (int digit = 0; digit <= places || rest > 0; ++digit, rest /= 10) {
    if (digit == places && places > 0) text += '.';
    text += static_cast<char>('0' + rest % 10);
  }
  if (units < 0) text += '-';
  std::reverse(text.begin(), text.end());
  return text;
}

}  // namespace kavlo
