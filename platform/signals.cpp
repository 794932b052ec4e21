#include "platform/signals.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace kavlo {
namespace {

// The one kind of global state that we keep: a signal handler has nowhere else to leave what it saw.
volatile std::sig_atomic_t told = 0;     // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
volatile std::sig_atomic_t leaving = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

constexpr int kSignalsToGo[] = {SIGINT, SIGHUP, SIGTERM, SIGQUIT};

void on_signal_to_go(int /*signal*/) {
  if (leaving != 0) _exit(EXIT_FAILURE);
  told = 1;
}

}  // namespace

void note_signals_to_go() {
  struct sigaction action {};
  action.sa_handler = on_signal_to_go;
  sigemptyset(&action.sa_mask);
  // Not restarted, so that a wait for the terminal comes back at once. Every other call that a signal can interrupt
  // is repeated where it is made.
  action.sa_flags = 0;
  for (const int signal : kSignalsToGo) sigaction(signal, &action, nullptr);
}

void note_told_to_go() { told = 1; }

bool told_to_go() { return told != 0; }

void check_told_to_go() {
  if (told_to_go()) throw ToldToGo{};
}

LeavingAtOnce::LeavingAtOnce() {
  leaving = 1;
  if (!told_to_go()) return;
  leaving = 0;
  throw ToldToGo{};
}

LeavingAtOnce::~LeavingAtOnce() { leaving = 0; }

}  // namespace kavlo
