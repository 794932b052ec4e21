#pragma once

#include <string>
#include <string_view>

#include "runtime/display.h"

namespace kavlo {

// A row of commands of which one is highlighted.
struct CommandBar {
  std::string_view text;  // with each command in braces
  Colors colors;
  Colors highlight;
};

// Draws the bar on row 24 and gives the commands' first letters in upper case. `command` counts from 1, and becomes 1
// if the bar has no such command.
std::string lib_draw_command_bar(Display& display, const CommandBar& bar, int& command);

// Moves the highlight for Tab, Space, Backspace and the arrows, and gives whether `key` was one of those.
bool lib_command_bar_key(Display& display, const CommandBar& bar, Key key, int& command);

}  // namespace kavlo
