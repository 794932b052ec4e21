/*
 * Shows what a posting or closing program was handed, waits for a key, and returns to the menu.
 * main_line reads the parameter and the report options from the chain block, has parameter_lines
 * and destination_line turn them into words, and passes the lines to show_box. It clears both
 * values only after they have been shown, and loading the menu comes last because that call does
 * not return.
 */
#include "suite/posting/posting.h"

#include "platform/escapes.h"
#include "report/print_options.h"
#include "runtime/frame.h"
#include "runtime/text.h"
#include "suite/stand_in/tasks.h"

namespace kavlo {
namespace {

constexpr int kTop = 6;
constexpr int kLeft = 10;
constexpr int kRight = 71;
// Text begins at column 14 and ends at column 67 at the latest (54 characters), which leaves three
// blank columns inside either border.
constexpr std::size_t kTextWidth = kRight - kLeft - 7;

constexpr std::pair<char, std::string_view> kFollowingReports[] = {
    {kChargesMarker, "the charges of the period"},
    {kReceiptsMarker, "the receipts of the period"},
    {kMasterMarker, "the master file listing"},
};

// The parameter, in plain words where it is one that the programs hand on.
std::vector<std::string> parameter_lines(std::string_view parameter) {
  // The lines follow the table and not the order of the markers: the prefix with the markers for
  // charges and master file gives the journal, the charges and the master listing. The markers lie
  // outside ASCII, so the letters of the prefix cannot match them.
  if (parameter.starts_with(kEndOfPeriodRun)) {
    std::vector<std::string> lines{"an end-of-period run of the journal"};
    for (const auto& [marker, report] : kFollowingReports) {
      if (is_one_of(marker, parameter)) lines.push_back(join("  and ", report));
    }
    return lines;
  }
  // Positions count from 1. An edit list is known by a zero byte in ninth place, between eight
  // characters and the rest. The string is built by count because a plain literal would end at the
  // zero byte and compare as empty.
  if (slice(parameter, 9, 1) == std::string(1, '\0')) {
    return {join("an edit list of ", trimmed(slice(parameter, 1, 8)), " at ", slice(parameter, 10))};
  }
  if (parameter == "7") return {"a list of the unposted charges"};
  return {join("the parameter \"", escaped(parameter), '"')};
}

std::string destination_line(const PrintOptions& options) {
  if (options.destination.empty()) return "no report options";
  if (options.destination == "S") return "options for the screen";
  return options.names_network_printer() ? "options for network printer " + options.destination
                                         : "options for the printer";
}

}  // namespace

void Posting::main_line() {
  const bool closing = name_ == "PERWRAP";
  std::vector<Line> lines{
      {settings().message, "Posting and closing are not part of this system."},
      {settings().message, join("Nothing was changed: the ", closing ? "period is open." : "batch is still waiting.")},
      {},
      {settings().normal, join("An installation puts its own ", name_, " in this place.")},
      {settings().normal, join("Operator ", settings().oper_code, " has handed it")},
      {},
  };
  for (const std::string& line : parameter_lines(chain().parameter)) lines.push_back({settings().title, "  " + line});
  lines.push_back({settings().title, "  " + destination_line(PrintOptions::at(chain().report_options, 1))});

  begin_screen(closing ? "Close the Period" : "Post a Batch", "<Enter> or <Esc>=Back to the menu");
  show_box(lines);
  show_printer_note();

  console().wait_enter_or_esc();
  // The chain block goes on to the next program, which would otherwise receive a parameter and
  // options that were meant for this one.
  chain().parameter.clear();
  chain().report_options.clear();
  load_menu();
}

void Posting::show_box(const std::vector<Line>& lines) {
  console().set_colors(settings().extra);
  // The box grows with its text: eight lines fill rows 8 to 15, with a blank row on either side
  // and the borders on rows 6 and 17.
  draw_box(console(), {kTop, kLeft, kTop + static_cast<int>(lines.size()) + 3, kRight});
  int row = kTop + 2;
  for (const auto& [colors, text] : lines) {
    console().set_colors(colors);
    console().print_at(row++, kLeft + 4, text.substr(0, kTextWidth));
  }
}

}  // namespace kavlo
