/*
 * Drives a statement run: it settles the date and first client, opens the files, ages and prints
 * each statement, and then picks the next program. The print file is read in one forward pass, in
 * which every statement must be left on its closing record for the next step to find an opening
 * record. The control record has to be read before ageing or printing, since both take their
 * layout from it. step_ follows the progress, so that a failure can be reported with the place
 * where it happened.
 */
#include "programs/notices/notices.h"

#include <utility>

#include "platform/files.h"
#include "programs/notices/client_statement.h"
#include "shell/number_text.h"

namespace kavlo {
namespace {

constexpr std::string_view kFirstClientQuestion =
    "Enter the number of the client whose statement is to be the first to print ____";
constexpr std::string_view kConfirmation = "Press Return if printing was successful or <Esc> if it was NOT successful.";

constexpr int kDiagnosticRow = 3;
constexpr int kQuestionRow = 12;
constexpr int kAnswerColumn = 76;
constexpr int kProgressRow = 13;

constexpr std::size_t kClientWidth = 4;
constexpr std::size_t kRunFileRecordLength = 16;
constexpr std::size_t kZoneWidth = 14;

}  // namespace

void Notices::main_line() {
  require_receivables();
  chain().next = chain().menu;
  chain().title = "Print Statements";
  console().clear_and_frame();
  prompt_mode_ = chain().parameter == "24" || chain().parameter == "R";
  prompt_mode_ ? ask_first_client() : notices_read_options();

  setup_statement_run() ? print_statements() : report_no_statements();

  step_ = "end of run";
  load_program(choose_next_program());
}

// Leaves start_client_ empty; no client sorts below that, so printing begins with the first
// statement.
void Notices::notices_read_options() {
  chain().state = "2";
  set_print_options({});
  statement_date_ = StatementDate::from_options(chain().report_options);
}

void Notices::ask_first_client() {
  set_print_options(PrintOptions::at(chain().report_options, 1));
  const auto clear_question = [this] {
    console().clear_row(kQuestionRow);
    console().clear_row(kProgressRow);
  };

  std::string answer;
  while (true) {
    clear_question();
    console().print_at(kQuestionRow, 1, kFirstClientQuestion);
    answer = upper_case(console().read_line(kQuestionRow, kAnswerColumn, Console::Echo::kShown));
    if (answer.size() <= kClientWidth) break;
    console().beep();
  }
  clear_question();

  // Four blanks sort before any number, so a bare Return starts at the first statement.
  if (answer.empty()) answer = blanks(kClientWidth);
  // Clients are compared as text, so a number needs its leading zeros: 12 becomes 0012. An answer
  // without a positive value stays as typed.
  start_client_ = value_of(answer) > Decimal{0} ? right_aligned(answer, kClientWidth, '0') : answer;
}

bool Notices::setup_statement_run() {
  step_ = "set-up";
  handle_table().require_many_files();
  arstptr_.open();
  arctl_.open();
  arctl_.read_control_record();
  client_.open_if_present();
  employee_.open_if_present();

  // The result is kept while the run file is written, which happens whether or not there is a run.
  const bool has_run = run_.read();
  write_run_file();
  return has_run;
}

// The file is there for other programs of the suite. Its first record is blanked, and any others stay.
void Notices::write_run_file() {
  const std::string oper_code = operator_file_part(settings().oper_code);
  // The operator's part serves as both name and extension: JD gives JD.JD under the data path.
  const std::string path = join(chain().data_path, oper_code, '.', oper_code);
  run_file_number_ = handle_table().free_file_number(1);
  Descriptor::open_own(path, Writing::kInPlace).write_all(blanks(kRunFileRecordLength));
}

// The run file stays on the disk; only its number is given back.
void Notices::remove_work_files() { handle_table().release_file_number(std::exchange(run_file_number_, 0), chain()); }

void Notices::report_no_statements() {
  close_down();
  // Makes choose_next_program go straight to the next program, without viewer, question or
  // marking.
  quiet_end_ = true;
  console().beep();
  console().show_message(kQuestionRow, "There are no statements to print. Press Esc.");
  // Drops keys typed ahead, which would otherwise dismiss the message unread.
  console().flush_keys();
  console().wait_key();
}

void Notices::print_statements() {
  open_report_output();
  step_ = "aging";
  // The prompted run can take its date only now, because the run record is read during set-up.
  if (prompt_mode_) statement_date_ = StatementDate::from_run(run_.record());
  aging_.compute_aging_cutoffs(statement_date_.yymmdd);

  step_ = "printing";
  show_print_prompt();
  if (!poll_print_keys()) statement_client_loop();
  // A stopped statement leaves its page open, so the message brings the eject with it.
  if (operator_stop()) output().print_line(join(kTerminatedMessage, chain().eject_string));
  write_out();
  close_down();
}

void Notices::statement_client_loop() {
  // One page object serves all clients. It refers to client_, so the client must be read before a
  // statement begins.
  StatementPage page(output(), chain(), arctl_, client_, statement_date_.text);
  for (bool found = find_first_statement(); found && !operator_stop(); found = arstptr_.next()) {
    const bool wanted = read_statement_client();
    if (wanted) {
      console().show_message(kProgressRow, join("Printing Statements for AE Client ", client_.ae, ' ', client_.number));
    }
    if (poll_print_keys()) return;

    // Made anew for each client, so that section, invoice and subtotal start empty.
    ClientStatement statement(arstptr_, page, aging_, run_.shows_zero_items(), [this] { return poll_print_keys(); });
    // An unwanted statement must still be read through, or the next step would land inside it.
    wanted ? statement.print_statement() : statement.pass_over();
  }
}

bool Notices::find_first_statement() {
  bool found = arstptr_.first();
  // The client is compared on opening records only. From 0012, a file with 0007 and 0015 passes
  // over 0007 and starts at 0015.
  while (found && arstptr_.client < start_client_) {
    while (found && !arstptr_.is_closing_record()) found = arstptr_.next();
    found = found && arstptr_.next();
  }
  return found;
}

bool Notices::read_statement_client() {
  // A client who is not on file must not get the address of the one before.
  client_.blank();
  client_.number = arstptr_.client;
  // A client who is not on file still gets a statement; one who is on file with a blank ae gets
  // none.
  return !client_.read() || !is_blank(client_.ae);
}

std::string Notices::choose_next_program() {
  if (!quiet_end_) {
    // Leaves before clear_report_common, so the report settings are still there when the viewer
    // starts.
    if (to_screen()) return std::string(kViewerProgram);
    release_network_print(Recapture::kPlain);
    // A run already marked as printed is not asked about again. The parameter run never counts as
    // a reprint.
    const bool is_reprint = prompt_mode_ && !run_.is_unprinted();
    if (!is_reprint && !operator_stop() && operator_confirms()) run_.mark_printed();
  }
  clear_report_common();
  return chain().next;
}

bool Notices::operator_confirms() {
  console().clear_status_lines();
  console().show_message(kProgressRow, kConfirmation);
  return console().wait_enter_or_esc() == Key::kEnter;
}

void Notices::error_hook(const Failure& failure) {
  // After a failure the operator must not be asked to confirm, nor the run be marked as printed.
  quiet_end_ = true;
  const std::string number = number_text(static_cast<int>(failure.number));
  // Step and error number fill 14 columns each, so "ctl" begins at column 29.
  console().print_at(kDiagnosticRow, 1,
                     join(left_aligned(step_, kZoneWidth), left_aligned(number, kZoneWidth),
                          "ctl = ", number_text(aging_.last_limit())));
}

}  // namespace kavlo
