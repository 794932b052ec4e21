#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "platform/error.h"
#include "runtime/decimal.h"

namespace kavlo {

// An exact amount, in whole cents. A sum that cannot be held is error 6.
class Money {
 public:
  constexpr Money() = default;

  static constexpr Money from_cents(std::int64_t cents) { return Money(cents); }

  // The value of a text, rounded half away from zero if it has more than two decimals.
  static Money from_text(std::string_view text) { return Money(value_of(text).rounded_to(2)); }

  [[nodiscard]] constexpr std::int64_t cents() const { return cents_; }
  [[nodiscard]] constexpr bool is_zero() const { return cents_ == 0; }
  [[nodiscard]] constexpr bool is_negative() const { return cents_ < 0; }
  [[nodiscard]] constexpr bool is_positive() const { return cents_ > 0; }
  [[nodiscard]] Money absolute() const { return is_negative() ? -*this : *this; }

  // Every amount is a decimal number, so it can go wherever one is printed.
  constexpr operator Decimal() const { return {cents_, 2}; }

  Money& operator+=(Money other) {
    if (__builtin_add_overflow(cents_, other.cents_, &cents_)) throw Failure(Error::kOverflow);
    return *this;
  }

  Money& operator-=(Money other) {
    if (__builtin_sub_overflow(cents_, other.cents_, &cents_)) throw Failure(Error::kOverflow);
    return *this;
  }

  friend Money operator+(Money left, Money right) { return left += right; }
  friend Money operator-(Money left, Money right) { return left -= right; }
  Money operator-() const { return Money() - *this; }

  auto operator<=>(const Money&) const = default;

 private:
  constexpr explicit Money(std::int64_t cents) : cents_(cents) {}

  std::int64_t cents_ = 0;
};

}  // namespace kavlo
