#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string_view>

#include "platform/key.h"
#include "platform/signals.h"

namespace kavlo {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

// Two of the PC's sixteen colours. 16 more in the foreground makes the text blink.
struct Colors {
  int foreground = 7;
  int background = 0;

  [[nodiscard]] constexpr Colors blinking() const { return {foreground | 16, background}; }
  bool operator==(const Colors&) const = default;
};

struct Cell {
  char character = ' ';  // code page 437
  Colors colors;

  bool operator==(const Cell&) const = default;
};

// A place on the screen, counted from 1.
struct Place {
  int row = 1;
  int column = 1;

  bool operator==(const Place&) const = default;
};

struct ScreenImage {
  std::array<std::array<Cell, kScreenColumns>, kScreenRows> cells;
  Place cursor;
  bool cursor_visible = false;
};

class Terminal {
 public:
  virtual ~Terminal() = default;

  virtual void show(const ScreenImage& image) = 0;
  virtual void beep() = 0;

  // Waits for a key, using no processor: for ever, or no longer than `patience`. Both this and `poll_key` throw
  // ToldToGo once the program has been told to go or nobody is at the terminal any more, however often they are asked.
  virtual std::optional<Key> read_key(std::optional<std::chrono::milliseconds> patience) = 0;

  // A key typed while the program was busy. Cheap enough to ask once per record.
  virtual std::optional<Key> poll_key() = 0;

  virtual void discard_keys() = 0;

  // Puts the terminal back as it was, with `last_message` left readable on it. The next `show` takes it over again.
  virtual void release(std::string_view last_message) = 0;
};

}  // namespace kavlo
