#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavlo {

enum class FieldType {
  kText = 1,
  kNumber,
  kMonth,
  kDay,
  kYear,
  kDisplay,  // this and the following are not typed
  kTodayMonth,
  kTodayDay,
  kTodayYear,
  kNowHour,
  kNowMinute,
};

constexpr bool is_typed(FieldType type) { return type < FieldType::kDisplay; }
constexpr bool is_date_part(FieldType type) { return type >= FieldType::kMonth && type <= FieldType::kYear; }

// How a text or a number is kept in its field.
struct ValueFormat {
  FieldType type = FieldType::kText;
  std::size_t length = 1;
  int decimals = 0;
  bool fill = false;   // with leading zeros: a number, or a text of digits alone
  bool align = false;  // to the right: a text of digits alone. A number always is.
};

// The value as it is kept, `length` characters long, or nothing when it is refused. A blank value stays blank. A
// number is an optional sign, digits and decimals; it is refused when it does not fit, and never rounded.
std::optional<std::string> lib_check_value(const ValueFormat& format, std::string_view typed);

// A month, day or year as two digits or two blanks, or nothing when it is refused. A day must be one that `month` has
// in `year`, as far as those are known.
std::optional<std::string> lib_check_date_part(FieldType type, std::string_view typed, std::string_view month = "",
                                               std::string_view year = "");

// The single codes of a list in which they follow each other, `length` characters each.
std::vector<std::string> lib_prepare_allowed(std::string_view allowed, std::size_t length);

}  // namespace kavlo
