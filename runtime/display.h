#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/clock.h"
#include "platform/terminal.h"

namespace kavlo {

// The 80 x 25 screen and the keyboard. Drawing changes a grid in memory, which reaches the terminal whenever the
// program waits for a key, and a few times a second while it is busy.
//
// Drawing outside the screen is a mistake in the program, and throws std::out_of_range.
class Display {
 public:
  // `before_wait` runs before anything that the terminal or the operator could hold up.
  Display(Terminal& terminal, const Clock& clock, std::function<void()> before_wait);

  [[nodiscard]] Colors colors() const { return colors_; }
  void set_colors(Colors colors) { colors_ = colors; }

  [[nodiscard]] Place cursor() const { return image_.cursor; }
  void locate(int row, int column);
  void show_cursor(bool visible);

  // Fills the screen with blanks in the current colours.
  void clear();
  void clear_row(int row);

  // Prints at the cursor, going on in the next row after column 80. The screen never scrolls.
  void print(std::string_view text);
  void print_at(int row, int column, std::string_view text);

  [[nodiscard]] const ScreenImage& image() const { return image_; }
  void restore(const ScreenImage& image);

  void refresh();

  // Refreshes if the last time is long enough ago. Cheap enough to call once per record.
  void show_progress();

  void beep();

  Key wait_key();
  std::optional<Key> wait_key_for(std::chrono::milliseconds patience);

  // A key typed meanwhile, without waiting. Also shows progress.
  std::optional<Key> poll_key();

  void flush_keys();

  [[nodiscard]] const Clock& clock() const { return clock_; }

  // Gives the terminal back, with a message that stays readable after the program has ended.
  void leave_message(std::string_view message);

 private:
  Terminal& terminal_;
  const Clock& clock_;
  std::function<void()> before_wait_;
  ScreenImage image_;
  Colors colors_;
  bool changed_ = true;
  std::chrono::milliseconds next_progress_{0};
};

// Puts back the screen, the cursor and the colours when a window closes.
class SavedScreen {
 public:
  explicit SavedScreen(Display& display) : display_(display), image_(display.image()), colors_(display.colors()) {}
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;

  ~SavedScreen() {
    display_.restore(image_);
    display_.set_colors(colors_);
  }

 private:
  Display& display_;
  ScreenImage image_;
  Colors colors_;
};

}  // namespace kavlo
