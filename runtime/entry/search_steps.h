#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/display.h"
#include "runtime/entry/value_checks.h"
#include "runtime/handler/request_block.h"

namespace kavlo {

enum class SearchDirection { kFirst, kNext, kPrevious, kLast, kByKey };

// The text that a record's field, in upper case, must contain. Empty for a field in which nothing was typed.
std::string lib_build_criteria(FieldType type, std::string_view value);

// The next read of a search that has made `reads_done`, or nothing when the operator has pressed Esc. `direction`
// becomes "next" or "previous".
std::optional<Request> lib_search_step(Display& display, SearchDirection& direction, std::size_t reads_done);

}  // namespace kavlo
