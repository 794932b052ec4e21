/*
 * Draws a command bar, lets the operator move the highlight and turns the final key into a
 * command. Each key passes through the bar_key hook before it is used. While hint_on_ holds, a bar
 * with a hint swaps its bottom row between the prompt and the hint as long as no key comes. The
 * first command carried out switches that off for this reader.
 */
#include "screen/command_reader.h"

#include "runtime/entry/command_bar.h"

namespace kavlo {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kHintInterval = 7s;
constexpr Colors kHintArrowColors{30, 0};
constexpr std::string_view kHintArrow = "\xC4\xC4\xC4\xC4\x10";
constexpr std::string_view kHintText =
    " Use <Tab>, <Space>, <Backspace>, <\x1B> or <\x1A> to change to another command.";

}  // namespace

std::optional<Key> CommandReader::read_command(const Bar& bar) {
  Console& console = screen_.console;
  const CommandBar drawn{bar.text, screen_.settings.title, screen_.settings.input};
  console.clear_status_lines();
  const std::string letters = lib_draw_command_bar(console, drawn, bar_command);
  hint_start_ = screen_.clock.timer();

  std::optional<Key> key;
  // Goes on while the key was one that the bar itself used up. The prompt is written again on each
  // turn, as the highlight may have moved.
  while (!key || lib_command_bar_key(console, drawn, *key, bar_command)) {
    show_command_prompt(bar);
    key = screen_.hooks.bar_key(wait_for_key(bar));
  }

  const std::optional<Key> command = command_for(*key, bar, letters);
  if (command) {
    clear_command_prompt();
  } else if (help_.is_popup_tool_key(*key)) {
    clear_command_prompt();
    help_.popup_tool(24);
  } else {
    console.beep();
    console.flush_keys();
  }
  return command;
}

std::optional<Key> CommandReader::command_for(Key key, const Bar& bar, std::string_view letters) const {
  const char letter = upper_case(character_of(key));
  // A bar without an ambiguous letter has '\0' there, which must not match a key without a
  // character; hence the test for a printable one. An ambiguous letter that is not the highlighted
  // command's skips the letter search, which would take the first of the two.
  const bool ambiguous = is_printable(key) && letter == bar.ambiguous_letter;
  if (key == Key::kEnter || (ambiguous && letter == letters[bar_command - 1])) return bar.commands[bar_command - 1].key;
  if (!ambiguous && is_one_of(letter, letters)) return bar.commands[letters.find(letter)].key;

  for (const Command& command : bar.commands) {
    if (command.key == key) return key;
  }
  for (const auto& [pressed, command] : bar.other_keys) {
    if (pressed == key) return command;
  }
  return std::nullopt;
}

void CommandReader::clear_command_prompt() {
  screen_.console.color_normal();
  screen_.console.clear_row(24);
  screen_.console.clear_row(25);
  hint_on_ = false;
}

Key CommandReader::wait_for_key(const Bar& bar) {
  if (!bar.with_hint || !hint_on_ || screen_.settings.expert_mode) return screen_.console.wait_key();
  while (true) {
    const std::chrono::milliseconds left = hint_start_ + kHintInterval - screen_.clock.timer();
    if (left >= 0ms) {
      // With the interval started at 100 s and the clock at 103 s, this waits 4.001 s. The extra
      // millisecond gives a real wait even when exactly 0 is left.
      if (const std::optional<Key> key = screen_.console.wait_key_for(left + 1ms)) return *key;
    }
    hint_phase_ = !hint_phase_;
    hint_phase_ ? show_hint() : show_command_prompt(bar);
    hint_start_ = screen_.clock.timer();
  }
}

void CommandReader::show_command_prompt(const Bar& bar) const {
  screen_.console.locate(25, 1);
  finish_prompt_row(join("Press <Enter> to ", bar.commands[bar_command - 1].help, '.'));
}

void CommandReader::show_hint() const {
  screen_.console.set_colors(kHintArrowColors);
  screen_.console.print_at(25, 1, kHintArrow);
  finish_prompt_row(kHintText);
}

void CommandReader::finish_prompt_row(std::string_view text) const {
  Console& console = screen_.console;
  console.color_input();
  // Fills the row to its end and covers the longer text before it: on 80 columns, a text after the
  // five-character arrow starts in column 6 and gets 80 + 1 - 6 = 75 characters.
  console.print(left_aligned(text, kScreenColumns + 1 - console.cursor().column));
  console.color_normal();
}

}  // namespace kavlo
