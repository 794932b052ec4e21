/*
 * Tells the operator of a failure, either in a centred box with all its details or in brief on the
 * two status rows. The box is sized from its finished lines, so these are built first. Both ways
 * save the screen, set fixed colours, and drop waiting keys before they wait for one.
 */
#include "runtime/error_report.h"

#include <string>
#include <vector>

#include "runtime/frame.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

// Not the operator's colours: the error may be that they could not be read.
constexpr Colors kErrorColors{15, 4};

constexpr int kLeft = 9;
constexpr int kRight = 72;
// The text takes columns 12 to 69, which is 58 characters with two blanks to each edge.
constexpr std::size_t kTextWidth = kRight - kLeft - 5;
// A text is cut to 174 characters before wrapping. As lines break at blanks, it can still take
// more than three.
constexpr std::size_t kLongestText = 3 * kTextWidth;

std::string error_title(const Failure& failure) { return "Error " + std::to_string(static_cast<int>(failure.number)); }

std::vector<std::string> report_lines(const Failure& failure, std::string_view oper_code) {
  std::vector<std::string> lines{error_title(failure), ""};
  // An empty text adds no line, because wrapped gives none for it.
  const auto add = [&lines](std::string_view text) {
    for (std::string& line : wrapped(text.substr(0, kLongestText), kTextWidth)) lines.push_back(std::move(line));
  };
  add(meaning_of(failure.number));
  add(failure.detail);
  lines.emplace_back();
  if (!failure.file_name.empty()) add("File:     " + failure.file_name);
  if (!failure.request.empty()) add("Request:  " + failure.request);
  if (failure.status != 0) add("Status:   " + std::to_string(failure.status));
  if (!oper_code.empty()) add(join("Operator: ", oper_code));
  // Without any of the optional lines above, the last line is already blank, and a second one is
  // not wanted.
  if (!lines.back().empty()) lines.emplace_back();
  lines.emplace_back("Press any key to continue.");
  return lines;
}

}  // namespace

void lib_report_error(Display& display, const Failure& failure, std::string_view oper_code) {
  const SavedScreen saved(display);
  const std::vector<std::string> lines = report_lines(failure, oper_code);
  // Two more than the lines, for the upper and lower edges.
  const int height = static_cast<int>(lines.size()) + 2;
  int row = (kScreenRows - height) / 2 + 1;

  display.show_cursor(false);
  display.set_colors(kErrorColors);
  draw_box(display, {row, kLeft, row + height - 1, kRight});
  // Row still stands on the upper edge, so it moves on before each print.
  for (const std::string& line : lines) display.print_at(++row, kLeft + 3, line);
  // Keys typed ahead would otherwise close the window before it is read.
  display.flush_keys();
  display.beep();
  display.wait_key();
}

Key lib_error_prompt(Display& display, const Failure& failure) {
  const SavedScreen saved(display);
  const std::string file = failure.file_name.empty() ? "" : join(" (", failure.file_name, ")");
  display.show_cursor(false);
  display.set_colors(kErrorColors);
  display.clear_row(24);
  display.clear_row(25);
  // The number and file come first, since lib_show_message cuts a long line at its end.
  lib_show_message(display, 24, join(error_title(failure), file, ": ", failure.what()));
  lib_show_message(display, 25, "A further error occurred.  Press <Esc> to end, or any other key to go on.");
  display.flush_keys();
  // The key is only handed back: whether Esc ends anything is up to the caller.
  return display.wait_key();
}

}  // namespace kavlo
