/*
 * Builds the two title lines of a report page and carries the report from one page to the next.
 * `make_page_title` writes title and client name into lines of fixed width, the first of which is
 * a picture that `begin` fills with date, time and page number. `set_title` and `add_to_title`
 * only store their values, so they must come before the `begin` that is to print them.
 */
#include "report/page.h"

#include <algorithm>

#include "runtime/text.h"
#include "shell/dates.h"

namespace kavlo {
namespace {

// Replaces the line's characters from `column` on, without making it longer.
void write_over(std::string& line, int column, std::string_view text) {
  // Column 0 wraps round to the largest `size_t`, so it writes nothing, like a column past the
  // end.
  const auto at = static_cast<std::size_t>(column - 1);
  if (at >= line.size()) return;
  text = text.substr(0, line.size() - at);
  line.replace(at, text.size(), text);
}

int length_of(std::string_view text) { return static_cast<int>(text.size()); }

// A text of 10 characters on 80 columns starts at (80 - 10) / 2 + 1 = 36.
int centred_column(std::string_view text, int right) { return (right - length_of(text)) / 2 + 1; }

}  // namespace

PageTitle make_page_title(std::string_view title, int left, std::string_view code, std::string_view name, int right) {
  // The parts add up to exactly `right` columns: for 1 and 80 they are 0 + 14 + 57 + 9.
  PageTitle lines{join(blanks(left - 1), R"(\     \  \   \)", blanks(right - left - 22), "Page ####"), blanks(right)};

  const int title_column = centred_column(title, right);
  // A title that would touch the time or the page number is left out, not cut. For 1 and 80 the
  // longest that prints has 48 characters, from column 17.
  if (length_of(title) + title_column <= right - 10 && left + 16 <= title_column) {
    write_over(lines.head_line1, title_column, title);
  }

  write_over(lines.head_line2, left, code.substr(0, 2));
  std::string cleaned(name);
  // NUL bytes become blanks before the trimming, so that they do not count in the centring.
  std::replace(cleaned.begin(), cleaned.end(), '\0', ' ');
  name = trimmed(cleaned);
  const int name_column = centred_column(name, right);
  if (length_of(name) + name_column < right && left + 3 < name_column) write_over(lines.head_line2, name_column, name);
  return lines;
}

std::string centre_text(std::string_view text, int left, int right) {
  const int column = centred_column(text, right);
  // A text too long to centre comes back whole, without padding.
  if (length_of(text) >= right || length_of(text) + column > right) return std::string(text);
  std::string line = blanks(right - left);
  write_over(line, column, text);
  return line;
}

Page::Page(ReportOutput& output, const ChainBlock& chain, PageHooks& hooks, int length)
    : output_(output), chain_(chain), hooks_(hooks), length_(length) {}

void Page::set_title(PageTitle title, const DateTime& run_time) {
  title_ = std::move(title);
  print_date_ = join(run_time.dd(), upper_case(month_name(run_time.month).substr(0, 3)), run_time.yy(), ' ');
  print_time_ = run_time.time_text().substr(0, 5);
}

void Page::add_to_title(int column, std::string text) {
  addition_column_ = column;
  addition_ = std::move(text);
}

void Page::begin() {
  if (!first_page_) output_.print(chain_.eject_string);
  first_page_ = false;
  output_.print_line(chain_.page_setup_string);

  std::string first_line = format_using(title_.head_line1, print_date_, print_time_, ++number_);
  // Written after the picture is filled, so the addition's own characters are not taken for
  // picture fields.
  write_over(first_line, addition_column_, addition_);
  output_.print_line(first_line);
  output_.print_line(title_.head_line2);
  // Counting starts from the lines that the heading reports, such as the 8 of Reballog.
  line_count_ = hooks_.print_heading();
}

bool Page::make_room(int lines) {
  if (fits(lines)) return false;
  // The footer belongs to the old page, so it must come before `begin` ejects it.
  print_footer();
  begin();
  return true;
}

}  // namespace kavlo
