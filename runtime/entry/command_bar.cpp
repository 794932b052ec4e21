/*
 * Draws a row of commands from a text with braces and moves the highlight along it. The caller
 * keeps the number of the current command; both functions may change it through the reference, and
 * a handled key redraws the whole bar.
 */
#include "runtime/entry/command_bar.h"

#include <algorithm>

#include "runtime/text.h"

namespace kavlo {
namespace {

constexpr int kBarRow = 24;

int command_count(const CommandBar& bar) { return static_cast<int>(std::count(bar.text.begin(), bar.text.end(), '{')); }

}  // namespace

std::string lib_draw_command_bar(Display& display, const CommandBar& bar, int& command) {
  if (command < 1 || command > command_count(bar)) command = 1;
  const Colors before = display.colors();
  std::string letters;
  display.set_colors(bar.colors);
  display.clear_row(kBarRow);
  for (std::size_t index = 0; index < bar.text.size(); ++index) {
    if (bar.text[index] == '{') {
      letters += upper_case(bar.text[index + 1]);
      // The letters gathered so far number the command: in "{Add} {Edit}" the second brace makes
      // them "AE", so command 2 is highlighted up to its closing brace.
      if (std::ssize(letters) == command) display.set_colors(bar.highlight);
    } else if (bar.text[index] == '}') {
      display.set_colors(bar.colors);
    } else {
      display.print(bar.text.substr(index, 1));
    }
  }
  display.set_colors(before);
  return letters;
}

bool lib_command_bar_key(Display& display, const CommandBar& bar, Key key, int& command) {
  const int count = command_count(bar);
  if (key == Key::kTab || key == Key::kRight || key == character_key(' ')) {
    // Goes round at the end, from 3 of 3 to 1. The bar needs at least one command, as count is the
    // divisor.
    command = command % count + 1;
  } else if (key == Key::kBackTab || key == Key::kLeft || key == Key::kBackspace) {
    command = command > 1 ? command - 1 : count;
  } else {
    return false;
  }
  lib_draw_command_bar(display, bar, command);
  return true;
}

}  // namespace kavlo
