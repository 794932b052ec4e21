#include "shell/program.h"

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/signals.h"
#include "runtime/error_report.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

// As much as the status line has room for in "Another workstation is using ...; waiting."
constexpr std::size_t kLongestHeld = 40;

// An empty block when there is no chain file; `fault` tells why one that is there cannot be read.
ChainBlock read_chain_file(const std::string& path, std::optional<Failure>& fault) {
  try {
    return ChainBlock::read(path);
  } catch (const Failure& failure) {
    fault = failure;
    return {};
  }
}

std::string one_line(const Failure& failure) {
  const std::string file = failure.file_name.empty() ? "" : join(" (", failure.file_name, ")");
  return join("Error ", std::to_string(static_cast<int>(failure.number)), file, ": ", failure.what());
}

}  // namespace

Program::Program(const Platform& platform)
    : platform_(platform),
      chain_(read_chain_file(platform.installation.chain_file, chain_fault_)),
      today_(platform.clock.now()),
      console_(
          platform.terminal, platform.clock, [this] { file_handler_.release_locks(); }, settings_, chain_) {
  file_handler_.on_lock_wait({
      .wait = [this](std::string_view held, std::chrono::milliseconds pause) { wait_for_lock(held, pause); },
      .ended = [this] { lock_wait_ended(); },
  });
}

int Program::run() {
  try {
    return chain_fault_ ? refuse_chain_file(*chain_fault_) : run_under_trap();
  } catch (const ToldToGo&) {
    close_down_when_told_to_go();
    return EXIT_FAILURE;
  }
}

int Program::run_under_trap() {
  for (bool starting = true;; starting = false) {
    try {
      if (!starting) {
        exit_point();
        return EXIT_FAILURE;
      }
      program_prologue();
      main_line();
      return EXIT_SUCCESS;
    } catch (const ResumeAtExit&) {
      continue;
    } catch (const Failure& failure) {
      if (!error_trap(failure)) return EXIT_FAILURE;
    } catch (const std::exception& fault) {
      if (!error_trap(Failure(Error::kInternal, "", fault.what()))) return EXIT_FAILURE;
    }
  }
}

void Program::program_prologue() {
  if (chain_.state.empty()) throw Failure(Error::kNotLoadedBySuite);
  settings_ = SharedSettings::unpack(chain_.shared_settings);
  chain_.extra_fg = settings_.extra.foreground;
  chain_.extra_bg = settings_.extra.background;
  chain_.normal_fg = settings_.normal.foreground;
  chain_.normal_bg = settings_.normal.background;
  chain_.input_fg = settings_.input.foreground;
  chain_.input_bg = settings_.input.background;
  file_handler_.sign_on(chain_.data_path, settings_.oper_code);
  signed_on_ = true;
}

bool Program::error_trap(const Failure& failure) {
  file_handler_.abandon_locks();
  if (error_reported_) {
    console_.clear_status_lines();
    return lib_error_prompt(console_, failure) != Key::kEsc;
  }
  error_hook(failure);
  lib_report_error(console_, failure, settings_.oper_code);
  error_reported_ = true;
  return true;
}

int Program::refuse_chain_file(const Failure& failure) {
  lib_report_error(console_, failure, "");
  console_.leave_message(one_line(failure));
  return EXIT_FAILURE;
}

void Program::close_down_when_told_to_go() {
  going_ = true;
  file_handler_.abandon_locks();
  try {
    if (signed_on_) close_down_at_once();
  } catch (const ToldToGo&) {
    // A step that would have waited for the terminal, or loaded a program.
  } catch (const ResumeAtExit&) {
    // The same, as the printer's message would have said.
  } catch (const Failure& failure) {
    console_.leave_message(one_line(failure));  // what could not be closed down, for support to look at
  } catch (const std::exception& fault) {
    console_.leave_message(one_line(Failure(Error::kInternal, "", fault.what())));
  }
  try {
    file_handler_.close_all();
  } catch (const Failure&) {
    // Every write that had to be on disk is there; the rest goes with the process.
  }
}

// Until the message is up, the keys typed ahead are left for what comes after the wait, which is mostly a short one.
void Program::wait_for_lock(std::string_view held, std::chrono::milliseconds pause) {
  const std::chrono::milliseconds now = console_.clock().timer();
  if (!lock_wait_began_) lock_wait_began_ = now;
  if (!lock_message_ && now - *lock_wait_began_ < Console::kUnremarkedWait) {
    check_told_to_go();
    std::this_thread::sleep_for(pause);
    return;
  }
  // The files of a change that is being saved are named together, and all of them may not fit on the line.
  if (!lock_message_) lock_message_.emplace(console_, held.size() <= kLongestHeld ? held : "a file of this change");
  if (console_.wait_key_for(pause) == Key::kEsc) throw Failure(Error::kFileBusy, "", "The wait for it was given up.");
}

void Program::lock_wait_ended() noexcept {
  lock_wait_began_.reset();
  if (!lock_message_) return;
  lock_message_.reset();
  try {
    console_.refresh();
  } catch (...) {
    // The screen is shown again the next time that the program waits.
  }
}

void Program::require_receivables() const {
  if (chain_.ar_active == 0) throw Failure(Error::kReceivablesOff);
}

void Program::load_program(std::string_view name) {
  if (going_) throw ToldToGo{};
  check_told_to_go();
  file_handler_.close_all();
  console_.refresh();
  if (!platform_.installation.chain_file.empty()) chain_.write(platform_.installation.chain_file);
  platform_.loader.load(std::string(name));
  throw std::logic_error("The loader came back.");
}

}  // namespace kavlo
