#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string_view>

#include "screen/help.h"

namespace kavlo {

struct Command {
  Key key;  // the key that it stands for when it is chosen by its letter or with Enter
  std::string_view help;
};

// A key that the bar takes without showing it.
struct OtherKey {
  Key pressed;
  Key command;
};

struct Bar {
  std::string_view text;              // with each command in braces
  std::span<const Command> commands;  // in the same order
  std::span<const OtherKey> other_keys;
  bool with_hint = false;
  char ambiguous_letter = '\0';  // counts only while one of its commands is highlighted
};

// Shows a command bar, with what Enter would do beneath it, and reads the operator's choice.
class CommandReader {
 public:
  CommandReader(Screen& screen, Help& help) : screen_(screen), help_(help) {}

  // The key of the command chosen. Nothing after the adding machine, or after a key that means nothing here.
  std::optional<Key> read_command(const Bar& bar);

  int bar_command = 1;  // the highlighted command, counted from 1

 private:
  Key wait_for_key(const Bar& bar);
  [[nodiscard]] std::optional<Key> command_for(Key key, const Bar& bar, std::string_view letters) const;

  // Takes the bar away. The hint on moving the highlight is then never shown again.
  void clear_command_prompt();

  void show_command_prompt(const Bar& bar) const;
  void show_hint() const;
  void finish_prompt_row(std::string_view text) const;

  Screen& screen_;
  Help& help_;
  bool hint_on_ = true;
  bool hint_phase_ = false;
  std::chrono::milliseconds hint_start_{0};
};

}  // namespace kavlo
