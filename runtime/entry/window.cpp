/*
 * Places a box near a given row, draws it, and prints lines inside it by their number. The screen
 * is saved before the first drawing, and each print sets its own colours.
 */
#include "runtime/entry/window.h"

#include "runtime/text.h"

namespace kavlo {
namespace {

// The later choice wins: below the row if the box fits, else above it, else at the far end of the
// screen. Above row 20, a box of 7 lines has its edges on rows 11 and 19.
Box box_for(int lines, int width, int avoided_row) {
  constexpr int kTopRow = 3;
  const int below = avoided_row + 1;
  const int above = avoided_row - lines - 2;
  int top = avoided_row > kScreenRows / 2 ? kTopRow : kScreenRows - lines - 1;
  if (above >= kTopRow) top = above;
  if (below >= kTopRow && below + lines < kScreenRows) top = below;
  const int left = (kScreenColumns - width) / 2 - 1;
  // Leaves one blank column between each side edge and the text.
  return {top, left, top + lines + 1, left + width + 3};
}

}  // namespace

Window::Window(Display& display, WindowColors colors, int lines, std::size_t width, int avoided_row)
    : display_(display),
      saved_(display),
      colors_(colors),
      width_(width),
      box_(box_for(lines, static_cast<int>(width), avoided_row)) {
  display_.show_cursor(false);
  display_.set_colors(colors_.text);
  draw_box(display_, box_);
}

void Window::label(std::string_view title, std::string_view keys) {
  display_.set_colors(colors_.text);
  lib_show_message(display_, box_.top, join(' ', title, ' '));
  lib_show_message(display_, box_.bottom, join(' ', keys, ' '));
}

void Window::print(int line, std::string_view text, bool highlighted) {
  const auto [row, column] = place_of(line);
  display_.set_colors(highlighted ? colors_.highlight : colors_.text);
  display_.print_at(row, column, left_aligned(text, width_));
}

}  // namespace kavlo
