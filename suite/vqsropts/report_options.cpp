/*
 * Leads the operator from a report that is wanted, or has come back, through the options screen to
 * loading it. main_line finds the task, fills in the answers and ends in load_report or give_up,
 * neither of which returns. The chain block carries the state between visits: load_report notes
 * the program and parameter there, and last_report looks the task up by them.
 */
#include "suite/vqsropts/report_options.h"

#include "report/print_capture.h"
#include "suite/vqsropts/options_form.h"

namespace kavlo {
namespace {

// A report comes back with another next program, and perhaps with another parameter.
constexpr std::string_view kReportVariable = "OPTIONS.REPORT";
constexpr std::string_view kParameterVariable = "OPTIONS.PARAMETER";

constexpr std::string_view kAuditList = "REBALLOG";
constexpr int kCapturingNetwork = 1;

constexpr std::string_view kKeys = "<Enter>=Next   <F9>=Start now   <\x18\x19>=Move   <?>=Help   <Esc>=Menu";

}  // namespace

void ReportOptions::main_line() {
  const Task* requested = requested_report();
  const Task& task = requested != nullptr ? *requested : last_report();
  Answers answers(questionnaire_for(task, settings().net_mode == kCapturingNetwork, today()));
  // Only a report that has come back gets its old options; a new one starts from the answers
  // offered.
  if (requested == nullptr) answers.take_report_options(chain().report_options);
  answers.take_markers(chain().parameter);

  begin_screen(task.caption, kKeys);
  console().color_title();
  console().show_message(4, task.about);
  show_printer_note();
  if (OptionsForm(console(), settings(), answers).fill_in()) load_report(task, answers);
  give_up();
}

const Task* ReportOptions::requested_report() {
  // The request is cleared at once, or the next visit would turn to the audit list again.
  if (options_request(chain().shared_settings) == kAuditListRequest) {
    set_options_request(chain().shared_settings, "");
    chain().next = kAuditList;
  }
  return find_report(chain().next, chain().parameter);
}

const Task& ReportOptions::last_report() const {
  const Task* task = find_report(chain().other(kReportVariable), chain().other(kParameterVariable));
  if (task == nullptr) throw Failure(Error::kIllegalValue, chain().next, "This is no report whose options are known.");
  return *task;
}

void ReportOptions::load_report(const Task& task, const Answers& answers) {
  chain().next = task.program;
  chain().report_options = answers.report_options();
  chain().parameter = join(task.parameter, answers.markers());
  chain().set_other(kReportVariable, task.program);
  // Noted without the markers that the chain parameter carries, so that last_report searches with
  // the task's own parameter.
  chain().set_other(kParameterVariable, task.parameter);

  const PrintOptions options = answers.print_options();
  PrintCapture capture(chain());
  // Without a network printer the capture is ended, not merely left unstarted.
  capture.lpt_capture(options.names_network_printer() ? PrintCapture::Switch::kStart : PrintCapture::Switch::kEnd);
  if (capture.is_on()) capture.spool_request(options);
  watch_printer();
  load_program(task.program);
}

void ReportOptions::give_up() {
  chain().report_options.clear();
  chain().parameter.clear();
  chain().set_other(kReportVariable, "");
  chain().set_other(kParameterVariable, "");
  load_menu();
}

}  // namespace kavlo
