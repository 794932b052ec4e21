#pragma once

// Ctrl-C, a hang-up, SIGTERM and SIGQUIT tell a program to go. A signal only notes that it came: the program acts on
// it where it looks at the terminal, so that a write under way is finished and nothing is left half done.
namespace kavlo {

// Thrown where a program finds that it has been told to go, or that nobody is at the terminal any more. It passes the
// error trap: the program closes down without asking anything, and loads no other program.
struct ToldToGo {};

// From now on, those signals are noted instead of ending the process. They interrupt a wait for the terminal.
void note_signals_to_go();

// Also for a terminal that is gone: whatever comes later must not wait for it.
void note_told_to_go();

[[nodiscard]] bool told_to_go();

// Throws ToldToGo once the program has been told to go.
void check_told_to_go();

// For the last moment before another program takes this one's place, when everything is closed already: a signal then
// ends the process at once. Throws ToldToGo when one has come before.
class LeavingAtOnce {
 public:
  LeavingAtOnce();
  LeavingAtOnce(const LeavingAtOnce&) = delete;
  LeavingAtOnce& operator=(const LeavingAtOnce&) = delete;
  ~LeavingAtOnce();
};

}  // namespace kavlo
