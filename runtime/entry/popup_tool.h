#pragma once

#include <optional>
#include <string>

#include "runtime/entry/window.h"

namespace kavlo {

// A small adding machine beside a row of the screen. Gives its total, or nothing when the operator leaves with Esc or
// has added nothing.
std::optional<std::string> lib_popup_tool(Display& display, WindowColors colors, int row);

}  // namespace kavlo
