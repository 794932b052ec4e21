/*
 * Turns the bytes that a program writes to its terminal into a grid of character cells that a test
 * can read as text. feed() lets interpret() take one character, control code or escape sequence at
 * a time, and each may move the cursor, change cells or set modes. What is cut off at the end of
 * one call waits in pending_ for the next. After a character fills the last cell, column_ equals
 * kScreenColumns, and put() decides only at the next character whether to wrap.
 */
#include "tests/support/console_emulator.h"

#include <algorithm>
#include <bit>

#include "platform/terminal.h"
#include "runtime/decimal.h"
#include "runtime/text.h"

namespace kavlo {

ConsoleEmulator::ConsoleEmulator() : rows_(kScreenRows, Row(kScreenColumns, " ")), bottom_(kScreenRows - 1) {}

void ConsoleEmulator::feed(std::string_view bytes) {
  pending_ += bytes;
  std::string_view rest = pending_;
  while (const std::size_t used = rest.empty() ? 0 : interpret(rest)) rest.remove_prefix(used);
  // The rest is a view into pending_, so it is copied out before pending_ is overwritten.
  pending_ = std::string(rest);
}

std::string ConsoleEmulator::screen() const {
  std::string text;
  for (const Row& row : rows_) {
    std::string line;
    for (const std::string& character : row) line += character;
    text += join(right_trimmed(line), '\n');
  }
  return text;
}

std::size_t ConsoleEmulator::interpret(std::string_view bytes) {
  const auto code = static_cast<unsigned char>(bytes.front());
  if (code == '\33') return interpret_escape(bytes);
  if (code >= ' ') {
    // The leading one bits of the first byte give the length of a UTF-8 character: 0xE2 is
    // 11100010, so three bytes; ASCII has none and counts as one.
    const auto length = static_cast<std::size_t>(std::max(1, std::countl_one(code)));
    if (bytes.size() < length) return 0;
    put(bytes.substr(0, length));
    return length;
  }
  if (code == '\r') column_ = 0;
  if (code == '\n') line_feed();
  // From the place past the last cell this goes to the last cell but one, as if the cursor stood
  // on the last.
  if (code == '\b') column_ = std::clamp(column_ - 1, 0, kScreenColumns - 2);
  if (code == '\t') column_ = std::min(column_ / 8 * 8 + 8, kScreenColumns - 1);
  return 1;
}

std::size_t ConsoleEmulator::interpret_escape(std::string_view bytes) {
  if (bytes.size() < 2) return 0;
  if (bytes[1] == 'M') row_ == top_ ? scroll(top_, -1) : control_sequence('A', 1, 0);
  if (bytes[1] != '[') {
    const std::size_t length = is_one_of(bytes[1], "()]") ? 3 : 2;
    return bytes.size() < length ? 0 : length;
  }

  const std::size_t end = bytes.find_first_not_of("0123456789;?", 2);
  if (end == std::string_view::npos) return 0;
  const std::string_view arguments = bytes.substr(2, end - 2);
  if (arguments.starts_with('?') && is_one_of(bytes[end], "hl")) {
    set_private_modes(arguments.substr(1), bytes[end] == 'h');
  }
  const std::size_t separator = arguments.find(';');
  const int second = separator == std::string_view::npos ? 0 : whole_value_of(arguments.substr(separator + 1));
  control_sequence(bytes[end], whole_value_of(arguments), second);
  return end + 1;
}

void ConsoleEmulator::set_private_modes(std::string_view modes, bool set) {
  for (std::size_t from = 0; from <= modes.size();) {
    const std::size_t to = std::min(modes.find(';', from), modes.size());
    const int mode = whole_value_of(modes.substr(from, to - from));
    // Compared before the mode is recorded, so that setting 1049 again while it is set does not
    // swap the screens a second time.
    if (mode == kAlternateScreen && set != private_mode(mode)) switch_screen(set);
    if (set) {
      private_modes_.insert(mode);
    } else {
      private_modes_.erase(mode);
    }
    from = to + 1;
  }
}

// As xterm does it: the cursor is saved with the screen, and the alternate screen is blank when it is entered.
void ConsoleEmulator::switch_screen(bool to_alternate) {
  std::swap(rows_, other_rows_);
  std::swap(row_, other_row_);
  std::swap(column_, other_column_);
  if (to_alternate) rows_.assign(kScreenRows, Row(kScreenColumns, " "));
}

void ConsoleEmulator::control_sequence(char command, int first, int second) {
  // These leave before the column is pulled back, so a change of colour after the last cell keeps
  // the pending wrap.
  if (command == 'm' || command == 'h' || command == 'l' || command == 'c') return;
  const int count = std::max(first, 1);
  column_ = std::min(column_, kScreenColumns - 1);
  Row& row = rows_[row_];
  const int room = std::min(count, kScreenColumns - column_);
  // clang-format off
  switch (command) {
    case 'A': row_ -= count; break;
    case 'B': row_ += count; break;
    case 'C': column_ += count; break;
    case 'D': column_ -= count; break;
    case 'G': column_ = count - 1; break;
    case 'd': row_ = count - 1; break;
    case 'H': row_ = count - 1; column_ = second - 1; break;
    case 'r': top_ = count - 1; bottom_ = (second == 0 ? kScreenRows : second) - 1; break;
    case 'L': scroll(row_, -count); break;
    case 'M': scroll(row_, count); break;
    case 'X': erase(row_, column_, column_ + room); break;
    case 'K': erase(row_, first == 0 ? column_ : 0, first == 1 ? column_ + 1 : kScreenColumns); break;
    // Deleting shortens the row and inserting lengthens it; the resize after the switch restores
    // its width.
    case 'P': row.erase(row.begin() + column_, row.begin() + column_ + room); break;
    case '@': row.insert(row.begin() + column_, room, " "); break;
    case 'J':
      for (int below = row_; below < kScreenRows; ++below) erase(below, below == row_ ? column_ : 0, kScreenColumns);
      break;
    default: break;
  }
  // clang-format on
  if (command == 'P' || command == '@') row.resize(kScreenColumns, " ");
  // The cases above may overshoot: H without a second value gives column -1, which becomes 0 here.
  row_ = std::clamp(row_, 0, kScreenRows - 1);
  column_ = std::clamp(column_, 0, kScreenColumns - 1);
}

void ConsoleEmulator::put(std::string_view character) {
  if (column_ == kScreenColumns) {
    const bool wraps = private_mode(7);
    column_ = wraps ? 0 : kScreenColumns - 1;
    if (wraps) line_feed();
  }
  rows_[row_][column_++] = character;
}

void ConsoleEmulator::line_feed() {
  if (row_ == bottom_) {
    scroll(top_, 1);
  } else {
    row_ = std::min(row_ + 1, kScreenRows - 1);
  }
}

// Moves the rows from `top` to the bottom of the scrolling region up, or down by a negative count.
void ConsoleEmulator::scroll(int top, int lines) {
  for (int count = std::abs(lines); count > 0; --count) {
    // The erase shifts the rows after it up, so the blank one lands at the region's end: with top
    // 2 and bottom 5, rows 3 to 5 become 2 to 4.
    rows_.erase(rows_.begin() + (lines > 0 ? top : bottom_));
    rows_.insert(rows_.begin() + (lines > 0 ? bottom_ : top), Row(kScreenColumns, " "));
  }
}

void ConsoleEmulator::erase(int row, int from, int to) {
  std::fill(rows_[row].begin() + from, rows_[row].begin() + to, " ");
}

}  // namespace kavlo
