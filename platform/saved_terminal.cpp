#include "platform/saved_terminal.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

// Last: it defines a macro for each capability, under names as plain as "lines".
#include <term.h>

namespace kavlo {
namespace {

// Every name asked for here is of a string capability; one that the terminal lacks comes back as nothing.
void send_capability(const char* name) {
  if (const char* sequence = tigetstr(name)) putp(sequence);
}

void go_to_bottom_line() {
  const char* address = tigetstr("cup");
  winsize size{};
  if (address == nullptr || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0) return;
  putp(tiparm(address, size.ws_row - 1, 0));
}

}  // namespace

SavedTerminal::SavedTerminal() {
  termios mode{};
  if (isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0 && tcgetattr(STDIN_FILENO, &mode) == 0) mode_ = mode;
}

void SavedTerminal::put_back() const {
  if (!mode_) return;
  // Not waiting for output to drain: a terminal stopped by Ctrl-S would keep us waiting for ever.
  tcsetattr(STDIN_FILENO, TCSANOW, &*mode_);
  int problem = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &problem) != OK) return;
  send_capability("sgr0");
  send_capability("cnorm");
  send_capability("rmkx");
  go_to_bottom_line();
  send_capability("rmcup");
  std::fflush(stdout);
  del_curterm(cur_term);
}

}  // namespace kavlo
