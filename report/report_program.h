#pragma once

#include <string>
#include <string_view>

#include "report/page.h"
#include "report/print_program.h"

namespace kavlo {

// What tells one report from another, short of its lines.
struct ReportStyle {
  std::string_view screen_title;
  std::string_view page_title;
  int page_length;
  int page_width;
  std::size_t destination_position = 1;  // in the report options, where the common part begins
  bool cleans_heading_code = false;      // a heading code that holds a zero byte prints as two blanks
};

// A paginated report. `main_line` shows the order in which the hooks are called.
class ReportProgram : public PrintProgram, protected PageHooks {
 public:
  ReportProgram(const Platform& platform, const ReportStyle& style);

 protected:
  // Looks at the chain parameter, to see who asked for the report. The chain block names the menu as the next program.
  virtual void read_parameter() {}

  // Reads the common part of the options. A report with a selection of its own reads that as well.
  virtual void read_report_options();

  virtual void open_files() = 0;

  // A report that finds nothing to do once its files are open says no here. No output is opened, and the run goes
  // straight to the end decision.
  virtual bool has_report() { return true; }

  // Everything from the first page to the last total.
  virtual void print_report() = 0;

  // The footer of every page but the last, and that of the last.
  void print_footer() override { print_terminated_line(); }
  virtual void print_trailer() { print_footer(); }

  // What follows from a report that has been printed, while the files are still open: stamps, marks and removals, each
  // after `write_out`. The error exit never comes here.
  virtual void after_report() {}

  // After Esc, the options. After a run to the printer, the next program of the chain block. Otherwise
  // `view_or_repeat`.
  std::string choose_next_program() override;

  // The last change to the chain block before the next program is loaded. The error exit never comes here.
  virtual void before_hand_over() {}

  // Names the options as the next program, and gives them too, or the viewer first if the output went to the screen.
  std::string view_or_repeat();

  // Tells the options program that these are the answers of a run that has been made.
  void mark_options_used();

  // After Esc, the message that says so, without a line end.
  void print_terminated_line();

  [[nodiscard]] Page& page() { return page_; }

 private:
  void main_line() final;
  void set_up_headings();
  void end_report();

  ReportStyle style_;
  Page page_;
};

}  // namespace kavlo
