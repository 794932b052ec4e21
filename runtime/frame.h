#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/display.h"

namespace kavlo {

// The single-line box characters of code page 437.
constexpr char kBoxHorizontal = '\xC4';
constexpr char kBoxVertical = '\xB3';

// A rectangle of the screen, its border included.
struct Box {
  int top;
  int left;
  int bottom;
  int right;
};

// Draws a single-line box in the current colours and blanks its inside.
void draw_box(Display& display, Box box);

// The suite's frame on rows 1 and 2. The cursor is left on row 3, column 1, and the colours as they were.
void lib_draw_frame(Display& display, Colors frame, int border_color, std::string_view oper_code,
                    std::string_view title);

// Shows a text in the current colours, centred on a row and cut to its width. The rest of the row stays.
void lib_show_message(Display& display, int row, std::string_view text);

// Breaks a text at blanks into lines of at most `width` characters.
std::vector<std::string> wrapped(std::string_view text, std::size_t width);

}  // namespace kavlo
