/*
 * Draws boxes, the frame at the top of the screen and centred messages, and breaks long texts into
 * lines. Apart from the frame, which sets its colours and puts the former ones back, drawing uses
 * whatever colours the display has at the time.
 */
#include "runtime/frame.h"

#include "runtime/text.h"

namespace kavlo {

void draw_box(Display& display, Box box) {
  // The columns between the two edges: 62 for a box from column 9 to 72. The right edge must lie
  // beyond the left.
  const auto inside = static_cast<std::size_t>(box.right - box.left - 1);
  const std::string edge(inside, kBoxHorizontal);
  display.print_at(box.top, box.left, join('\xDA', edge, '\xBF'));
  for (int row = box.top + 1; row < box.bottom; ++row) {
    display.print_at(row, box.left, join(kBoxVertical, blanks(inside), kBoxVertical));
  }
  display.print_at(box.bottom, box.left, join('\xC0', edge, '\xD9'));
}

void lib_draw_frame(Display& display, Colors frame, int border_color, std::string_view oper_code,
                    std::string_view title) {
  constexpr std::size_t kTitleWidth = 58;
  const Colors before = display.colors();
  display.set_colors(frame);
  display.clear_row(1);
  display.print_at(1, 2, "Kavlo");
  lib_show_message(display, 1, trimmed(title).substr(0, kTitleWidth));
  display.print_at(1, 72, join("Oper ", left_aligned(oper_code, 3)));

  display.set_colors({frame.foreground, border_color});
  display.print_at(2, 1, std::string(kScreenColumns, kBoxHorizontal));
  display.set_colors(before);
  display.locate(3, 1);
}

void lib_show_message(Display& display, int row, std::string_view text) {
  text = text.substr(0, kScreenColumns);
  // An odd blank goes to the right: of 5 spare columns, 2 come before the text.
  display.print_at(row, (kScreenColumns - static_cast<int>(text.size())) / 2 + 1, text);
}

std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  for (text = trimmed(text); !text.empty();) {
    // The search includes the character just after the width, so a word that ends exactly there
    // stays whole: "abc def" in width 3 gives "abc" and "def".
    std::size_t length = text.size() <= width ? text.size() : text.rfind(' ', width);
    // A word longer than a line is cut. The width must be above 0, or the text would never get
    // shorter.
    if (length == std::string_view::npos) length = width;
    lines.emplace_back(right_trimmed(text.substr(0, length)));
    text = left_trimmed(text.substr(length));
  }
  return lines;
}

}  // namespace kavlo
