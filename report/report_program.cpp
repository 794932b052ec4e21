/*
 * Runs a report from its options to the loading of the next program, calling the hooks of the
 * derived report on the way. The options have to be read before the output is opened, because they
 * decide between screen and printer. They also decide, with the operator's Esc, which program
 * follows.
 */
#include "report/report_program.h"

namespace kavlo {

ReportProgram::ReportProgram(const Platform& platform, const ReportStyle& style)
    : PrintProgram(platform), style_(style), page_(output(), chain(), *this, style.page_length) {}

void ReportProgram::main_line() {
  require_receivables();
  chain().next = chain().menu;
  read_parameter();
  chain().title = style_.screen_title;
  console().clear_and_frame();
  chain().state = "2";
  read_report_options();

  open_files();
  if (has_report()) {
    open_report_output();
    set_up_headings();
    print_report();
    end_report();
    after_report();
    close_down();
  }

  // Chosen before the last hook runs, so a change to chain().next made there no longer alters
  // which program is loaded here.
  const std::string next_program = choose_next_program();
  before_hand_over();
  load_program(next_program);
}

void ReportProgram::read_report_options() {
  set_print_options(PrintOptions::at(chain().report_options, style_.destination_position));
}

void ReportProgram::set_up_headings() {
  std::string_view code = settings().heading_code;
  if (style_.cleans_heading_code && is_one_of('\0', code)) code = "  ";
  page_.set_title(make_page_title(style_.page_title, 1, code, settings().company_name, style_.page_width),
                  platform().clock.now());
}

void ReportProgram::end_report() {
  print_trailer();
  output().print(chain().report_end_string);
  output().print_line(chain().eject_string);
}

void ReportProgram::print_terminated_line() {
  if (operator_stop()) output().print(kTerminatedMessage);
}

// The options are cleared only after a run to the printer; the other ways out keep them for the
// options program. With no options set, to_printer is false too.
std::string ReportProgram::choose_next_program() {
  if (operator_stop()) return std::string(kOptionsProgram);
  if (!to_printer()) return view_or_repeat();
  clear_report_common();
  return chain().next;
}

std::string ReportProgram::view_or_repeat() {
  chain().next = kOptionsProgram;
  return std::string(to_screen() ? kViewerProgram : kOptionsProgram);
}

// Moves every option one place to the right, so positions used before no longer fit afterwards.
void ReportProgram::mark_options_used() { chain().report_options.insert(0, 1, kOptionsUsedMark); }

}  // namespace kavlo
