/*
 * Calculates on decimal texts in whole units with a scale, using a wide integer, and rounds only
 * when the result is turned into text.
 */
#include "shell/number_text.h"

#include <algorithm>

#include "runtime/text.h"

namespace kavlo {
namespace {

// Rounding keeps the sign of a number that it brings to zero.
std::string signed_text(Decimal number, int decimals) {
  // At two decimals -0.004 comes to zero and needs its sign put back, while -0.005 becomes -0.01
  // and keeps its own.
  const bool loses_sign = number.units < 0 && number.rounded_to(decimals) == 0;
  return join(loses_sign ? "-" : "", fixed_text(number, decimals));
}

}  // namespace

std::string amount_text(Decimal amount) { return signed_text(amount, 2); }

std::string string_arith(std::string_view first, Arithmetic operation, std::string_view second, int decimals) {
  constexpr WideInteger kLimit = power_of_ten(16);
  const Decimal left = value_of(first);
  const Decimal right = value_of(second);

  // Multiplying adds the scales: 1.5 times 0.25 is 15 times 25, or 375 with three decimals.
  int scale = left.decimals + right.decimals;
  WideInteger result = WideInteger{left.units} * right.units;
  if (operation != Arithmetic::kMultiply) {
    scale = std::max(left.decimals, right.decimals);
    // Both sides are brought to the larger scale: 1.5 plus 0.25 is 150 plus 25.
    const WideInteger addend = right.units * power_of_ten(scale - right.decimals);
    result = left.units * power_of_ten(scale - left.decimals) + (operation == Arithmetic::kAdd ? addend : -addend);
  }
  // Tested before rounding, so decimals count towards the 16 digits. It also ensures that the cast
  // to 64 bits fits.
  if (result >= kLimit || result <= -kLimit || scale > Decimal::kMostDigits) return std::string(kOverflowText);
  return signed_text({static_cast<std::int64_t>(result), scale}, decimals);
}

std::string fill_high_values(std::string_view text) { return std::string(text.size(), '\xFF'); }

}  // namespace kavlo
