/*
 * Rearranges a form's month and day fields so that the day comes first, and works out which field
 * an exit key leads to.
 */
#include "runtime/entry/field_order.h"

#include <algorithm>
#include <utility>

namespace kavlo {

void lib_adapt_date_fields(std::span<FieldDefinition> fields, FieldOrder& order) {
  for (std::size_t index = 1; index < fields.size(); ++index) {
    FieldDefinition& month = fields[index - 1];
    FieldDefinition& day = fields[index];
    const bool typed = month.type == FieldType::kMonth && day.type == FieldType::kDay;
    const bool today = month.type == FieldType::kTodayMonth && day.type == FieldType::kTodayDay;
    // Only the columns change places; the fields keep their index and so their numbers. The order
    // must still run parallel to the fields here.
    if (typed || today) std::swap(month.place.column, day.place.column);
    // Today's month keeps its turn, because it reads the clock for the day as well.
    if (typed) std::swap(order[index - 1], order[index]);
  }
}

int lib_next_field(const FieldOrder& order, int field_no, ExitKey exit_key,
                   const std::function<bool(int)>& can_be_typed) {
  if (exit_key == ExitKey::kPageUp) return order.front();
  const auto here = std::find(order.begin(), order.end(), field_no);
  if (exit_key == ExitKey::kBack) {
    // The reversed iterator starts at the field before this one: from 2 in the order 1, 3, 2 it
    // tries 3, then 1.
    const auto earlier = std::find_if(std::make_reverse_iterator(here), order.rend(), can_be_typed);
    return earlier != order.rend() ? *earlier : field_no;
  }
  // The remaining exits move one on without asking can_be_typed; the last of 3 fields gives 4.
  return order.end() - here > 1 ? *(here + 1) : static_cast<int>(order.size()) + 1;
}

}  // namespace kavlo
