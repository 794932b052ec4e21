#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"
#include "report/report_output.h"
#include "shell/chain_block.h"

namespace kavlo {

// The two lines that head every page. The first is a picture with fields for the date, the time and the page number.
struct PageTitle {
  std::string head_line1;
  std::string head_line2;
};

// A title or name that has no room between `left` and `right` is left out.
PageTitle make_page_title(std::string_view title, int left, std::string_view code, std::string_view name, int right);

// The text centred in a line of `right` - `left` characters, or as it is when it is too long for that.
std::string centre_text(std::string_view text, int left, int right);

// What a report prints at the top and the bottom of its pages.
class PageHooks {
 public:
  virtual ~PageHooks() = default;

  // Prints what stands below the two title lines, and gives the line count with which the page starts.
  virtual int print_heading() = 0;

  virtual void print_footer() = 0;
};

// The page being printed. The reports count their lines themselves, because they do not all count what they print.
class Page {
 public:
  Page(ReportOutput& output, const ChainBlock& chain, PageHooks& hooks, int length);

  void set_title(PageTitle title, const DateTime& run_time);

  // Puts a text over the first title line of every page.
  void add_to_title(int column, std::string text);

  // The run's date, as in "05MAR87 ", and its time, as in "14:05".
  [[nodiscard]] const std::string& print_date() const { return print_date_; }
  [[nodiscard]] const std::string& print_time() const { return print_time_; }

  [[nodiscard]] int length() const { return length_; }
  [[nodiscard]] int line_count() const { return line_count_; }
  [[nodiscard]] int lines_left() const { return length_ - line_count_; }
  [[nodiscard]] bool fits(int lines) const { return lines <= lines_left(); }
  void count(int lines) { line_count_ += lines; }

  // Ejects the page before, if there is one, and prints the title lines and the heading. No footer is printed.
  void begin();

  void print_footer() { hooks_.print_footer(); }

  // Unless that many more lines fit: the footer and a new page. Gives whether it began one. It counts nothing.
  bool make_room(int lines);

  // The next page is page 1.
  void restart_numbering() { number_ = 0; }

  [[nodiscard]] ReportOutput& output() const { return output_; }

 private:
  ReportOutput& output_;
  const ChainBlock& chain_;
  PageHooks& hooks_;
  int length_;
  PageTitle title_;
  int addition_column_ = 1;
  std::string addition_;
  std::string print_date_;
  std::string print_time_;
  bool first_page_ = true;
  int number_ = 0;
  int line_count_ = 0;
};

}  // namespace kavlo
