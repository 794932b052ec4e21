/*
 * Takes a form program from its start to the hand-over. The chain block is filled in first; then
 * the program's own set-up and its file opening may each refuse, and only when both agree is the
 * form loaded and the entry loop run. A refusal and a normal end both lead to the exit point,
 * which closes up and loads the program that the chain block then names.
 */
#include "screen/screen_program.h"

#include "screen/command_bars.h"

namespace kavlo {

ScreenProgram::ScreenProgram(const Platform& platform, std::string_view name, const FormDefinition& form)
    : Program(platform), name_(name), screen_{console(), settings(), chain(), platform.clock, *this, Form(form)} {}

void ScreenProgram::main_line() {
  require_receivables();
  started_ = true;
  chain().program_name = name_;
  // Set before the program's own hooks run, so that they can name another program instead.
  chain().next = chain().menu;

  if (program_init() == Answer::kGoOn && open_screen_files() == Answer::kGoOn) {
    form().load_form(settings().date_order, today());
    CommandBars(screen_, main_file_, platform().installation.own_folder).entry_bar_loop();
  }
  exit_point();
}

Answer ScreenProgram::open_screen_files() {
  chain().title = form().title();
  console().clear_and_frame();
  console().color_title();
  console().show_message(10, "*** Opening files ***");
  return open_program_files();
}

void ScreenProgram::exit_point() {
  console().clear_and_frame();
  if (started_) {
    close_program_files();
    program_finish();
  } else {
    // The block may still name this program as the next, and it would fail again.
    chain().next = chain().state.empty() ? "" : chain().menu;
  }
  if (chain().next.empty()) return;

  console().show_cursor(false);
  console().color_normal();
  console().show_message(10, "Loading next program.");
  load_program(chain().next);
}

void ScreenProgram::close_down_at_once() {
  if (!started_) return;
  try {
    // A failure in closing still reaches the caller, but only after the finish hook has run.
    close_program_files();
  } catch (...) {
    program_finish();  // its work files go all the same
    throw;
  }
  program_finish();
}

}  // namespace kavlo
