#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/decimal.h"

namespace kavlo {

inline std::string number_text(std::int64_t number) { return std::to_string(number); }

// Two decimals, a half cent rounding up, and no separators. Only a fraction of a cent below zero gives "-0.00", so an
// amount of Money never does.
std::string amount_text(Decimal amount);

enum class Arithmetic { kMultiply = 1, kAdd = 2, kSubtract = 3 };

constexpr std::string_view kOverflowText = "OVERFLOW";

// Exact arithmetic on decimal texts, rounded half away from zero to `decimals`. A result of more than 16 digits is
// `kOverflowText`.
std::string string_arith(std::string_view first, Arithmetic operation, std::string_view second, int decimals);

// A text as long as `text` that sorts after every code. An upper limit left blank is widened to it.
std::string fill_high_values(std::string_view text);

}  // namespace kavlo
