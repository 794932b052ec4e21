#pragma once

#include <functional>
#include <span>
#include <vector>

#include "runtime/entry/field_definition.h"
#include "runtime/entry/field_entry.h"

namespace kavlo {

// The numbers of a form's fields, counted from 1, in the order in which they are entered.
using FieldOrder = std::vector<int>;

// Puts the day of each date ahead of its month, on the screen and in the order of entry.
void lib_adapt_date_fields(std::span<FieldDefinition> fields, FieldOrder& order);

// The field that `exit_key` leads to; after the last field, a number that no field has. Going back stops at the nearest
// field that can be typed, and stays where it is when there is none.
int lib_next_field(const FieldOrder& order, int field_no, ExitKey exit_key,
                   const std::function<bool(int)>& can_be_typed);

}  // namespace kavlo
