#include "report/print_program.h"

#include <utility>

#include "runtime/text.h"

namespace kavlo {
namespace {

constexpr std::string_view kSuspendMessage = "Press <F10> to suspend printing.  Press <Esc> to terminate printing.";
constexpr std::string_view kContinueMessage = "Press <F10> to continue printing.";
constexpr std::string_view kCutOffMessage = "*****  PRINTING CUT OFF: THE PROGRAM WAS ENDED *****";
constexpr std::string_view kCannotRecover = "*** CANNOT RECOVER FROM ERRORS.  RETURNING TO DOS. ***";

constexpr int kCapturingNetwork = 1;

constexpr std::size_t kReasonWidth = 79;

std::string ending_within(std::string_view text, std::size_t width) {
  constexpr std::string_view kCutMark = "...";
  return text.size() <= width ? std::string(text) : join(kCutMark, text.substr(text.size() - width + kCutMark.size()));
}

}  // namespace

PrintProgram::PrintProgram(const Platform& platform)
    : Program(platform),
      output_([this] { file_handler().release_locks(); },
              [this](const Failure& failure) { printer_error_retry(failure); }) {}

void PrintProgram::open_report_output() {
  report_channel_ = handle_table().free_file_number(1);
  console().refresh();
  output_.open([this] { return open_sink(); });
}

std::unique_ptr<Sink> PrintProgram::open_sink() {
  std::unique_ptr<Sink> sink = open_printer();
  // Giving up here is giving up on the printer, as at its message.
  if (!console().wait_for_other_workstation("the printer", [&sink] { return sink->take_printer(); })) {
    throw ResumeAtExit{};
  }
  return sink;
}

std::unique_ptr<Sink> PrintProgram::open_printer() {
  const auto operators_file = [this](std::string_view stem) {
    return join(chain().data_path, stem, operator_file_part(settings().oper_code));
  };
  if (to_screen()) return open_report_file(operators_file("REPORT."));

  const Installation& installation = platform().installation;
  if (settings().net_mode == kCapturingNetwork && capture_.is_on()) {
    return platform().printer.open_job(operators_file("SPOOL.") + '.', capture_.ticket(installation.queues));
  }
  if (installation.printer.empty()) return platform().printer.open_port(operators_file("PRINTED."), Port::kBooksFile);
  // A blank would be taken for a file in whatever folder the program runs in, and nobody would find the printout.
  if (is_blank(installation.printer)) {
    throw Failure(Error::kBadFileName, "KAVLO_PRINTER", "KAVLO_PRINTER is blank, so it names no printer.");
  }
  return platform().printer.open_port(installation.printer, Port::kNamed);
}

void PrintProgram::write_out() { close_output(Durability::kOnDisk); }

void PrintProgram::close_output(Durability durability) {
  output_.close(durability);
  handle_table().release_file_number(std::exchange(report_channel_, 0), chain());
}

void PrintProgram::close_down() {
  close_output(Durability::kCached);
  remove_work_files();
  file_handler().close_all();
  handle_table().set_handle_table(HandleTable::kRestore);
}

void PrintProgram::show_print_prompt() {
  console().status_message(kSuspendMessage);
  console().flush_keys();
}

bool PrintProgram::poll_print_keys() {
  const std::optional<Key> key = console().poll_key();
  if (key == Key::kF10) {
    console().status_message(kContinueMessage);
    console().flush_keys();
    while (console().wait_key() != Key::kF10) continue;
    show_print_prompt();
  }
  if (key == Key::kEsc) operator_stop_ = true;
  return key == Key::kEsc;
}

void PrintProgram::printer_error_retry(const Failure& failure) {
  console().status_message(chain().printer_error_msg);
  // The installation's message cannot know which printer failed, nor what the system said of it. A text too long for
  // its line loses its beginning, where a long folder name stands: the reason and a kept job's name are at its end.
  console().show_message(24, ending_within(failure.what(), kReasonWidth));
  console().flush_keys();
  const Key key = console().wait_enter_or_esc();
  console().clear_status_lines();
  if (key == Key::kEsc) throw ResumeAtExit{};
  show_print_prompt();
}

std::optional<Descriptor> PrintProgram::take_for_this_run(std::string_view lock_name, std::string_view what) {
  Descriptor lock = Descriptor::open_lock(join(chain().data_path, lock_name));
  if (!console().wait_for_other_workstation(what, [&lock] { return take_alone(lock); })) {
    set_operator_stop();
    return std::nullopt;
  }
  return lock;
}

void PrintProgram::clear_report_common() {
  chain().report_options.clear();
  chain().report_extra.clear();
}

void PrintProgram::release_network_print(Recapture recapture) {
  if (settings().net_mode != kCapturingNetwork) return;
  close_output(Durability::kCached);
  capture_.lpt_capture(PrintCapture::Switch::kEnd);

  const bool network_printer = print_options().names_network_printer();
  if (recapture == Recapture::kNever || (recapture == Recapture::kForNetworkPrinter && !network_printer)) return;
  capture_.lpt_capture(PrintCapture::Switch::kStart);
  if (recapture != Recapture::kPlain && network_printer) capture_.spool_request(print_options());
}

void PrintProgram::close_down_at_once() {
  try {
    output_.cut_off(join(kCutOffMessage, "\n", chain().report_end_string, chain().eject_string, "\n"));
  } catch (...) {
    // What had not gone out by now is dropped, as nobody is left to see to the printer.
  }
  close_down();
}

// Three passes of falling ambition; each further failure leads to the next.
void PrintProgram::exit_point() {
  ++error_pass_;
  if (error_pass_ == 1) {
    // What was listed up to the error is kept, and shows the operator where the run stopped.
    try {
      close_output(Durability::kCached);
    } catch (const ResumeAtExit&) {
      // Giving up on the printer is no reason to give up on the menu.
    }
    close_down();
    chain().next = chain().menu;
    prepare_error_exit();
    load_program(chain().menu);
  }
  if (error_pass_ == 2) load_program(fallback_menu());
  console().leave_message(kCannotRecover);
}

}  // namespace kavlo
