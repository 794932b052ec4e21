#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "screen/screen.h"

namespace kavlo {

struct CheckedValue {
  std::string text;  // in the field's form, as far as it could be brought into it
  Verdict verdict;
};

// Checks what was entered in a field against the field's type and limits. `unaltered` tells that it is a stored value
// as it stood, which keeps its text.
//
// In a search nothing is required, and the parts of a date are plain numbers.
CheckedValue validate_field(const Screen& screen, int field_no, const std::string& entered, bool unaltered);

// A day is accepted before the parts of its date that are typed after it. Gives the day field, when this field is such
// a part and the date does not have that day.
std::optional<int> day_that_no_longer_fits(const Screen& screen, int field_no);

}  // namespace kavlo
