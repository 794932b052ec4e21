/*
 * Keeps the screen as a grid in memory and sends it to the terminal as a whole. Drawing edits the
 * grid and sets changed_; refresh() runs the before_wait callback and shows the grid only if that
 * flag is set. The waiting calls, beep() and flush_keys() refresh directly, while poll_key() goes
 * through the time limit in show_progress().
 */
#include "runtime/display.h"

#include <stdexcept>

#include "runtime/text.h"

namespace kavlo {
namespace {

constexpr std::chrono::milliseconds kProgressInterval{200};

}  // namespace

Display::Display(Terminal& terminal, const Clock& clock, std::function<void()> before_wait)
    : terminal_(terminal), clock_(clock), before_wait_(std::move(before_wait)) {}

void Display::locate(int row, int column) {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) {
    throw std::out_of_range("The cursor was put outside the screen.");
  }
  image_.cursor = {row, column};
  changed_ = true;
}

void Display::show_cursor(bool visible) {
  image_.cursor_visible = visible;
  changed_ = true;
}

void Display::clear() {
  for (auto& row : image_.cells) row.fill({' ', colors_});
  locate(1, 1);
}

void Display::clear_row(int row) {
  print_at(row, 1, blanks(kScreenColumns));
  locate(row, 1);
}

void Display::print(std::string_view text) {
  Place& at = image_.cursor;
  for (const char character : text) {
    // The row changes only when another character follows, so the cursor may rest at column 81.
    // That lets clear_row(25) fill the last row without locate() throwing for row 26.
    if (at.column > kScreenColumns) locate(at.row + 1, 1);
    image_.cells[at.row - 1][at.column - 1] = {character, colors_};
    ++at.column;
  }
  changed_ = true;
}

void Display::print_at(int row, int column, std::string_view text) {
  locate(row, column);
  print(text);
}

void Display::restore(const ScreenImage& image) {
  image_ = image;
  changed_ = true;
}

void Display::refresh() {
  before_wait_();
  if (changed_) terminal_.show(image_);
  changed_ = false;
}

void Display::show_progress() {
  const std::chrono::milliseconds now = clock_.timer();
  if (now < next_progress_) return;
  // A refresh at 1000 ms makes calls before 1200 ms return at once. A direct refresh() leaves this
  // time as it is.
  next_progress_ = now + kProgressInterval;
  refresh();
}

void Display::beep() {
  refresh();
  terminal_.beep();
}

Key Display::wait_key() {
  refresh();
  return terminal_.read_key(std::nullopt).value();
}

std::optional<Key> Display::wait_key_for(std::chrono::milliseconds patience) {
  refresh();
  return terminal_.read_key(patience);
}

std::optional<Key> Display::poll_key() {
  show_progress();
  return terminal_.poll_key();
}

void Display::flush_keys() {
  // Discarding comes first: a key typed in answer to what is about to appear must not be lost.
  terminal_.discard_keys();
  refresh();
}

void Display::leave_message(std::string_view message) {
  terminal_.release(message);
  // Makes the next refresh send the grid again even if nothing is drawn in between.
  changed_ = true;
}

}  // namespace kavlo
