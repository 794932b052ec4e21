#pragma once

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

// With the day first, a day is accepted before its month is known. Gives whether this field is a month that does not
// have the day in the next field.
bool month_lacks_its_day(const Screen& screen, int field_no);

}  // namespace kavlo
