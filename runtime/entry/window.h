#pragma once

#include <string_view>

#include "runtime/display.h"
#include "runtime/frame.h"

namespace kavlo {

struct WindowColors {
  Colors text;
  Colors highlight;
};

// A titled box over the screen, which is put back when the window goes. Its lines count from 0.
class Window {
 public:
  // Below or above `avoided_row`, so that the field that it is about stays in view if there is room.
  Window(Display& display, WindowColors colors, int lines, std::size_t width, int avoided_row);

  // The title lies on the upper edge, the keys on the lower.
  void label(std::string_view title, std::string_view keys);

  // Cut or filled to the window's width.
  void print(int line, std::string_view text, bool highlighted = false);

  [[nodiscard]] Place place_of(int line) const { return {box_.top + 1 + line, box_.left + 2}; }
  [[nodiscard]] Display& display() const { return display_; }

 private:
  Display& display_;
  SavedScreen saved_;
  WindowColors colors_;
  std::size_t width_;
  Box box_;
};

}  // namespace kavlo
