/*
 * Turns what was typed into the exact characters a field keeps, or refuses it with nullopt.
 * Numbers and texts are each formatted by a helper of their own, after which lib_check_value
 * refuses any result longer than the field. Date parts are checked against a range instead, and
 * blank input passes as blanks in both.
 */
#include "runtime/entry/value_checks.h"

#include <algorithm>
#include <chrono>

#include "platform/clock.h"
#include "runtime/decimal.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

bool only_digits(std::string_view text) { return std::all_of(text.begin(), text.end(), is_digit); }

// For zeros alone the search finds nothing, and the minimum turns that into an empty result.
std::string_view without_leading_zeros(std::string_view digits) {
  return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

// With length 8 and 2 decimals, "-007.5" becomes "   -7.50", or "-0007.50" with fill: the zeros go
// between sign and digits.
std::optional<std::string> number_in(const ValueFormat& format, std::string_view text) {
  const bool minus = text.starts_with('-');
  if (minus || text.starts_with('+')) text.remove_prefix(1);
  std::string_view whole = text.substr(0, text.find('.'));
  // Places count from 1, so 2 more than the whole part steps over the point: in "12.5" that is
  // place 4. A second point stays in the fraction and is refused as no digit.
  std::string_view fraction = slice(text, whole.size() + 2);
  if (!only_digits(whole) || !only_digits(fraction) || (whole.empty() && fraction.empty())) return std::nullopt;

  whole = without_leading_zeros(whole);
  // Idle zeros go before the decimals are counted: with 2 decimals, 1.500 is kept and 1.505
  // refused.
  fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
  const auto decimals = static_cast<std::size_t>(format.decimals);
  if (fraction.size() > decimals) return std::nullopt;

  // A zero loses its minus, so "-0.00" is kept like "0.00".
  const std::string_view sign = minus && !(whole.empty() && fraction.empty()) ? "-" : "";
  std::string digits(whole.empty() ? "0" : whole);
  if (decimals > 0) digits += join('.', fraction, std::string(decimals - fraction.size(), '0'));
  if (format.fill) digits = right_aligned(digits, format.length - sign.size(), '0');
  return right_aligned(join(sign, digits), format.length);
}

std::string text_in(const ValueFormat& format, std::string_view text) {
  if (only_digits(text) && (format.fill || format.align)) {
    return right_aligned(text, format.length, format.fill ? '0' : ' ');
  }
  // A text that is too long keeps its full size here, so that lib_check_value refuses it rather
  // than storing it cut.
  return left_aligned(text, std::max(format.length, text.size()));
}

// A month outside 1 to 12 allows 31 days. February gives 28 for year 23 and 29 for year 24.
int last_day_of(std::string_view month_text, std::string_view year_text) {
  const int month = whole_value_of(month_text);
  if (month < 1 || month > 12) return 31;
  // A blank year counts as 2000, which had a 29 February.
  const std::chrono::year year(2000 + whole_value_of(year_text) % 100);
  return static_cast<int>(static_cast<unsigned>((year / month / std::chrono::last).day()));
}

}  // namespace

std::optional<std::string> lib_check_value(const ValueFormat& format, std::string_view typed) {
  if (is_blank(typed)) return blanks(format.length);
  std::optional<std::string> kept =
      format.type == FieldType::kText ? text_in(format, right_trimmed(typed)) : number_in(format, trimmed(typed));
  return kept && kept->size() <= format.length ? kept : std::nullopt;
}

std::optional<std::string> lib_check_date_part(FieldType type, std::string_view typed, std::string_view month,
                                               std::string_view year) {
  if (is_blank(typed)) return blanks(2);
  const int lowest = type == FieldType::kYear ? 0 : 1;
  const int highest = type == FieldType::kYear ? 99 : type == FieldType::kMonth ? 12 : last_day_of(month, year);
  const int number = whole_value_of(typed);
  if (!only_digits(trimmed(typed)) || number < lowest || number > highest) return std::nullopt;
  return two_digits(number);
}

// The last code is filled with blanks: "ABCDE" in twos gives "AB", "CD" and "E ". The length must
// be above 0, as it is the step of the loop.
std::vector<std::string> lib_prepare_allowed(std::string_view allowed, std::size_t length) {
  std::vector<std::string> codes;
  for (std::size_t start = 0; start < allowed.size(); start += length) {
    codes.push_back(left_aligned(allowed.substr(start), length));
  }
  return codes;
}

}  // namespace kavlo
