#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace kavlo {

// An exact decimal number: `units` divided by ten to the power of `decimals`.
struct Decimal {
  static constexpr int kMostDigits = 18;

  // The number as a count of units of `places` decimals, rounded half away from zero. Error 6 if it is too large.
  [[nodiscard]] std::int64_t rounded_to(int places) const;

  friend std::strong_ordering operator<=>(Decimal left, Decimal right);
  friend bool operator==(Decimal left, Decimal right) { return std::is_eq(left <=> right); }

  std::int64_t units = 0;
  int decimals = 0;
};

// Wide enough for the product of any two numbers of `kMostDigits`.
__extension__ using WideInteger = __int128;

constexpr WideInteger power_of_ten(int exponent) { return exponent <= 0 ? 1 : 10 * power_of_ten(exponent - 1); }

// The leading number of a text: blanks skipped, an optional sign, digits, a point, digits; 0 when there is none.
// Decimals beyond `kMostDigits` are dropped, and a longer whole number counts as the largest that can be held.
Decimal value_of(std::string_view text);

// The value of a text as a whole number, kept within the range of int.
int whole_value_of(std::string_view text);

// The number rounded to exactly `places` decimals, as in "-1234.50" and "0.00". What rounds to zero has no sign.
std::string fixed_text(Decimal number, int places);

}  // namespace kavlo
