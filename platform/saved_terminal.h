#pragma once

#include <termios.h>

#include <optional>

namespace kavlo {

// For a process that starts a program at its terminal and outlives it. A program puts the terminal back itself on
// every way out but one: killed, it leaves the terminal as curses had it, on the alternate screen with echo and line
// mode off. This remembers the terminal beforehand, so that it can be put back afterwards.
class SavedTerminal {
 public:
  // Remembers the mode of the terminal on standard input and output; when those are no terminal, there is nothing to
  // put back later.
  SavedTerminal();

  // Gives the terminal its remembered mode again, and sends what its own description gives for leaving the alternate
  // screen and the keypad mode, with plain attributes and the cursor shown, on the bottom line.
  void put_back() const;

 private:
  std::optional<termios> mode_;
};

}  // namespace kavlo
