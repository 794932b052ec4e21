#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavlo {

// The programs of the suite that ours load by name.
constexpr std::string_view kMainMenu = "HUBPANEL";
constexpr std::string_view kReceivablesMenu = "RCVPANEL";
constexpr std::string_view kOptionsProgram = "VQSROPTS";
constexpr std::string_view kViewerProgram = "VQSDISPL";

// The variables that travel from program to program, and the only state in memory that survives a hand-over.
struct ChainBlock {
  // From and to the chain file's text: one NAME=value line per variable. Nothing when the text is not of that form.
  static std::optional<ChainBlock> parse(std::string_view text);
  [[nodiscard]] std::string to_text() const;

  // An empty block when there is no such file. One that cannot be read or is not of that form is a Failure, which
  // names its first bad line: such a file is neither trusted nor written over.
  static ChainBlock read(const std::string& path);
  void write(const std::string& path) const;

  // Variables under other names, which pass through. A missing one is empty, and setting one empty removes it.
  [[nodiscard]] std::string other(std::string_view name) const;
  void set_other(std::string_view name, std::string_view value);

  std::string state;  // empty: not loaded by a program of the suite
  std::string title;
  std::string program_name;
  std::string next;
  std::string report_options;
  std::string extra;
  std::string printer_error_msg;
  std::string data_path;  // a plain prefix: empty, or ending in a slash
  int gl_active = 0;
  int ar_active = 0;
  int entry_color4 = 0;
  int entry_color3 = 0;
  int entry_color1 = 0;
  int entry_color2 = 0;
  std::string report_extra2;
  std::string report_extra;
  std::string shared_settings;
  std::string menu;
  std::string eject_string;
  std::string page_setup_string;
  std::string report_end_string;
  std::string parameter;
  int extra_fg = 0;
  int extra_bg = 0;
  int normal_fg = 0;
  int normal_bg = 0;
  int input_fg = 0;
  int input_bg = 0;
  std::vector<int> file_open;  // indexed by file number
  std::string file_definition;

  std::vector<std::pair<std::string, std::string>> others;  // names, and values as the file has them
};

}  // namespace kavlo
