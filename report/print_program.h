#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "datafiles/books.h"
#include "platform/files.h"
#include "report/print_capture.h"
#include "report/print_options.h"
#include "report/report_output.h"
#include "shell/program.h"

namespace kavlo {

constexpr std::string_view kTerminatedMessage = "*****  PRINTING TERMINATED BY THE OPERATOR *****";

// A program that prints: its output, the operator's F10 and Esc, the printer retry, the network capture, and the error
// exit. Most are paginated reports, and derive from ReportProgram.
class PrintProgram : public Program {
 public:
  explicit PrintProgram(const Platform& platform);

 protected:
  // Gives the program to load next, and leaves in the chain block what that program needs. The error exit runs it too,
  // at whatever point the run failed, and then loads the menu instead.
  virtual std::string choose_next_program() = 0;

  // The error exit's last change to the chain block before it loads the menu.
  virtual void prepare_error_exit() { choose_next_program(); }

  // Part of every close-down, the error exit's included, once the output is closed.
  virtual void remove_work_files() {}

  // Offers the operator a retry, and comes back if one is wanted.
  virtual void printer_error_retry(const Failure& failure);

  // Empties the report's part of the chain block.
  virtual void clear_report_common();

  // Where the error exit turns when the menu cannot be loaded.
  [[nodiscard]] virtual std::string_view fallback_menu() const { return kMainMenu; }

  // Until the options are set, the output goes neither to the screen nor to the printer.
  void set_print_options(PrintOptions options) { options_ = std::move(options); }
  [[nodiscard]] PrintOptions print_options() const { return options_.value_or(PrintOptions()); }
  [[nodiscard]] bool to_screen() const { return options_ && options_->destination == "S"; }
  [[nodiscard]] bool to_printer() const { return options_ && !to_screen(); }

  // Opens the operator's report file if the output goes to the screen, and otherwise the printer.
  void open_report_output();
  [[nodiscard]] ReportOutput& output() { return output_; }

  // Closes the output, and comes back only when all of it has really been written out. Nothing may be stamped, marked
  // or emptied before.
  void write_out();

  // Closes the output and the data files, and removes the work files.
  void close_down();

  void show_print_prompt();

  // Looks at the keyboard without waiting: F10 suspends the printing until the next F10. Gives whether Esc was pressed
  // just now; `operator_stop` remembers it for the rest of the run.
  [[nodiscard]] bool poll_print_keys();
  [[nodiscard]] bool operator_stop() const { return operator_stop_; }
  void set_operator_stop() { operator_stop_ = true; }

  // What follows the end of the capture.
  enum class Recapture {
    kNever,
    kPlain,              // it starts again, with no new request
    kAlways,             // it starts again, with a request if the destination is a network printer
    kForNetworkPrinter,  // it starts again, with a request, only if the destination is a network printer
  };

  // On a network, sends what was captured to its queue. It closes the output, if that is still open.
  void release_network_print(Recapture recapture);

  // Takes the lock file of that name in the books for this run alone, while other workstations wait to have `what`.
  // Nothing when the operator gives up on the wait, which then counts as the operator's Esc.
  [[nodiscard]] std::optional<Descriptor> take_for_this_run(std::string_view lock_name, std::string_view what);

  [[nodiscard]] Books& books() { return books_; }

 private:
  void exit_point() final;
  void close_down_at_once() final;
  [[nodiscard]] std::unique_ptr<Sink> open_sink();
  [[nodiscard]] std::unique_ptr<Sink> open_printer();
  void close_output(Durability durability);

  Books books_{file_handler(), chain()};
  PrintCapture capture_{chain()};
  ReportOutput output_;
  std::optional<PrintOptions> options_;
  int report_channel_ = 0;
  bool operator_stop_ = false;
  int error_pass_ = 0;
};

}  // namespace kavlo
