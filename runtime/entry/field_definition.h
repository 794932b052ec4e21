#pragma once

#include <string_view>

#include "platform/terminal.h"
#include "runtime/entry/value_checks.h"

namespace kavlo {

// As a default: the program supplies the field's value in place of the operator.
constexpr std::string_view kNoInputMarker = "\xFE\xFD\xFC";

// As the default of a month, day or year: today's.
constexpr std::string_view kTodayMarker = "??";

// One field of a form.
struct FieldDefinition {
  [[nodiscard]] constexpr bool concealed() const { return type == FieldType::kText && decimals != 0; }
  [[nodiscard]] constexpr bool supplied_by_program() const { return default_value == kNoInputMarker; }

  FieldType type = FieldType::kText;
  std::size_t length = 1;
  Place place;  // row 0: never displayed
  bool required = false;
  int decimals = 0;  // below 0: as many as are typed, and that many by default. A text with decimals is concealed.
  bool upper = false;
  bool fill = false;
  bool align = false;
  std::string_view min;
  std::string_view max;      // empty: none
  std::string_view allowed;  // codes of `length` characters, one after the other; empty: any
  std::string_view default_value;
  int page = 0;
};

}  // namespace kavlo
