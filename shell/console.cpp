/*
 * Draws messages in the operator's colours and waits for the keys that answer them. The larger
 * calls are built from the smaller: a status message clears rows 24 and 25 and centres its text,
 * and the waiting form then reads keys and clears the rows again. Settings and chain block are
 * held by reference, so a new colour or title shows at the next drawing, and both must outlive the
 * console.
 */
#include "shell/console.h"

#include <optional>

#include "runtime/frame.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

constexpr std::size_t kBlankLineWidth = 79;
constexpr std::size_t kLongestLine = 255;

constexpr std::chrono::milliseconds kRetryPause{100};

}  // namespace

Console::Console(Terminal& terminal, const Clock& clock, std::function<void()> before_wait,
                 const SharedSettings& settings, const ChainBlock& chain)
    : Display(terminal, clock, std::move(before_wait)), settings_(settings), chain_(chain) {}

void Console::clear_screen() {
  color_normal();
  clear();
}

void Console::clear_and_frame() {
  clear_screen();
  lib_draw_frame(*this, settings_.frame, settings_.frame_border, settings_.oper_code, chain_.title);
}

void Console::clear_status_lines() {
  color_normal();
  print_at(24, 1, blanks(kBlankLineWidth));
  print_at(25, 1, blanks(kBlankLineWidth));
  locate(25, 1);
  color_message();
}

void Console::show_message(std::string_view text) { show_message(cursor().row, text); }

void Console::show_message(int row, std::string_view text) { lib_show_message(*this, row, text); }

void Console::show_blinking(int row, std::string_view text) {
  // Half the length, rounded up, is taken from column 41: 10 characters start at 36 and 11 at 35,
  // and both end at 45. A text must not exceed 80 characters, or it would start left of column 1.
  show_blinking(row, 41 - static_cast<int>(text.size() + 1) / 2, text);
}

void Console::show_blinking(int row, int column, std::string_view text) {
  show_cursor(false);
  set_colors(settings_.input.blinking());
  print_at(row, column, text);
  color_normal();
}

void Console::status_message(std::string_view text) {
  clear_status_lines();
  show_message(text.substr(0, kBlankLineWidth));
}

Key Console::status_message_wait(std::string_view text) {
  status_message(text);
  // Drops what was typed ahead, so that an earlier keystroke cannot answer a message not yet read.
  flush_keys();
  const Key key = wait_enter_or_esc();
  clear_status_lines();
  return key;
}

Key Console::wait_enter_or_esc() {
  while (true) {
    const Key key = wait_key();
    if (key == Key::kEnter || key == Key::kEsc) return key;
    beep();
  }
}

bool Console::wait_for_other_workstation(std::string_view what, const std::function<bool()>& available) {
  if (available()) return true;
  const std::chrono::milliseconds remark_at = clock().timer() + kUnremarkedWait;
  std::optional<OtherWorkstationMessage> message;
  while (true) {
    // Made once at most. Leaving the function by either result destroys it, which puts the status
    // lines back.
    if (!message && clock().timer() >= remark_at) message.emplace(*this, what);
    // The wait for a key is also the pause between tries. A key other than Esc merely brings the
    // next try forward.
    if (const std::optional<Key> key = wait_key_for(kRetryPause); key == Key::kEsc) return false;
    if (available()) return true;
  }
}

OtherWorkstationMessage::OtherWorkstationMessage(Console& console, std::string_view what) : beneath_(console) {
  console.clear_status_lines();
  console.show_message(
      24, std::string("Another workstation is using ").append(what).append("; waiting.").substr(0, kBlankLineWidth));
  console.show_message(25, "<Esc>=Give up");
}

std::string Console::read_line(int row, int column, Echo echo) {
  const ScreenImage beneath = image();
  std::string line;
  while (true) {
    // Starting each turn from the saved image wipes what Backspace or Esc has taken off the line.
    restore(beneath);
    print_at(row, column, echo == Echo::kShown ? line.substr(0, kScreenColumns - column + 1) : "");
    show_cursor(true);
    const Key key = wait_key();
    if (key == Key::kEnter) break;
    if (key == Key::kEsc) {
      line.clear();
    } else if (key == Key::kBackspace && !line.empty()) {
      line.pop_back();
    } else if (is_printable(key) && line.size() < kLongestLine) {
      line += character_of(key);
    } else {
      beep();
    }
  }
  show_cursor(false);
  return line;
}

}  // namespace kavlo
