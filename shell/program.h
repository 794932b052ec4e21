#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/error.h"
#include "platform/platform.h"
#include "runtime/handler/file_handler.h"
#include "shell/chain_block.h"
#include "shell/console.h"
#include "shell/handle_table.h"
#include "shell/shared_settings.h"

namespace kavlo {

// Thrown to go to the exit point without an error report, when the operator has given up on something.
struct ResumeAtExit {};

// What every program has: the start-up, the chain block, the console, the one error trap, and the hand-over.
class Program {
 public:
  explicit Program(const Platform& platform);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  virtual ~Program() = default;

  // Runs the program under the error trap. It comes back, with the exit status, only if no other program is loaded.
  //
  // The first error is reported and leads to the exit point. Each further one asks the operator whether to try the
  // exit point again or to end at once.
  int run();

 protected:
  // The program itself, after the start-up. Returning ends it.
  virtual void main_line() = 0;

  // Where the trap resumes, whatever had or had not been done by then; the start-up itself may have failed. Returning
  // ends the program.
  virtual void exit_point() = 0;

  // Told of the first error before it is reported.
  virtual void error_hook(const Failure& /*failure*/) {}

  // When the program has been told to go (Ctrl-C, a hang-up, a termination signal, a terminal that is gone): what its
  // way out closes, removes and deletes, with nobody to ask and no program to load. The data files are closed after it
  // whatever it does.
  virtual void close_down_at_once() {}

  // Error 73 when accounts receivable is switched off: its files would answer every request with "done", for ever.
  void require_receivables() const;

  // Closes the data files and hands the chain block to the program named. It comes back only as a Failure, or as
  // ToldToGo when the program has been told to go.
  [[noreturn]] void load_program(std::string_view name);

  [[nodiscard]] const Platform& platform() const { return platform_; }
  [[nodiscard]] ChainBlock& chain() { return chain_; }
  [[nodiscard]] const ChainBlock& chain() const { return chain_; }
  [[nodiscard]] const SharedSettings& settings() const { return settings_; }
  [[nodiscard]] Console& console() { return console_; }
  [[nodiscard]] FileHandler& file_handler() { return file_handler_; }
  [[nodiscard]] HandleTable& handle_table() { return handle_table_; }

  // The date and time of the start-up.
  [[nodiscard]] const DateTime& today() const { return today_; }

 private:
  void program_prologue();

  int run_under_trap();

  // Tells the operator, and gives whether the program goes on to its exit point.
  bool error_trap(const Failure& failure);

  // A chain file that cannot be read is left as it is, and no program is loaded after it: the block that it carries
  // belongs to the whole run.
  int refuse_chain_file(const Failure& failure);

  void close_down_when_told_to_go();

  // A data-file request waits for a lock that another workstation holds: see LockWaiting.
  void wait_for_lock(std::string_view held, std::chrono::milliseconds pause);
  void lock_wait_ended() noexcept;

  Platform platform_;
  std::optional<Failure> chain_fault_;
  ChainBlock chain_;
  SharedSettings settings_;
  DateTime today_;
  HandleTable handle_table_;
  FileHandler file_handler_;
  Console console_;
  std::optional<std::chrono::milliseconds> lock_wait_began_;
  std::optional<OtherWorkstationMessage> lock_message_;
  bool signed_on_ = false;
  bool error_reported_ = false;
  bool going_ = false;  // told to go: nothing more is loaded
};

// The whole of a program's main function.
template <typename TheProgram>
int run_program() {
  return run_on_system([](const Platform& platform) { return TheProgram(platform).run(); });
}

}  // namespace kavlo
