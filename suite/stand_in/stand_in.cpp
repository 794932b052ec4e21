#include "suite/stand_in/stand_in.h"

#include <filesystem>
#include <utility>

#include "report/print_capture.h"
#include "runtime/frame.h"
#include "runtime/handler/file_handler.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

// The size of the printer's file when the last report was loaded.
constexpr std::string_view kWatchVariable = "PRINTER.SIZE";

constexpr std::size_t kLongestPath = 48;

// Keeps the end of a long path, which holds the file name: of 60 characters the last 45 remain,
// and with the three dots that makes 48.
std::string shortened(const std::string& path) {
  return path.size() <= kLongestPath ? path : "..." + path.substr(path.size() - kLongestPath + 3);
}

}  // namespace

void StandIn::begin_screen(std::string_view title, std::string_view keys) {
  chain().title = title;
  console().clear_and_frame();
  console().show_cursor(false);
  console().locate(25, (kScreenColumns - static_cast<int>(keys.size())) / 2 + 1);
  for (const char character : keys) {
    // The colour changes before the opening bracket and after the closing one, so the brackets are
    // lit as well.
    if (character == '<') console().color_title();
    console().print({&character, 1});
    if (character == '>') console().color_normal();
  }
}

void StandIn::show_rule(int row, std::string_view text) {
  console().set_colors(settings().extra);
  console().print_at(row, 1, std::string(kScreenColumns, kBoxHorizontal));
  if (!text.empty()) console().show_message(row, join(' ', text, ' '));
  console().color_normal();
}

void StandIn::show_printer_note() {
  const std::string size_before = chain().other(kWatchVariable);
  chain().set_other(kWatchVariable, "");
  // An empty value means that no report was being watched. The stored size is already cleared, so
  // has_printed_ carries the result to later notes of the same program.
  has_printed_ = has_printed_ || (!size_before.empty() && size_before != printer_size());

  const std::string path = shortened(printer_path());
  if (PrintCapture(chain()).is_on()) {
    show_rule(24, "Printed output goes to the network's print queue");
  } else if (has_printed_) {
    show_rule(24);
    console().color_message();
    console().show_message(24, join(" The printout is at the end of ", path, ' '));
    console().color_normal();
  } else {
    show_rule(24, "Printed output goes to " + path);
  }
}

void StandIn::watch_printer() { chain().set_other(kWatchVariable, printer_size()); }

std::string StandIn::printer_path() const {
  const std::string& printer = platform().installation.printer;
  return printer.empty() ? join(chain().data_path, "PRINTED.", operator_file_part(settings().oper_code)) : printer;
}

std::string StandIn::printer_size() const {
  std::error_code no_file;
  // With an error code, a missing file raises no exception and counts as size 0, so the first
  // output into a new file is noticed too.
  const std::uintmax_t size = std::filesystem::file_size(printer_path(), no_file);
  return std::to_string(no_file ? 0 : size);
}

void StandIn::load_menu() {
  chain().next = chain().menu.empty() ? kMainMenu : chain().menu;
  load_program(chain().next);
}

void StandIn::exit_point() {
  // The flag is set before the menu is loaded, so a load that fails and leads back here is not
  // tried again.
  if (!chain().state.empty() && !std::exchange(tried_menu_, true)) load_menu();
}

}  // namespace kavlo
