#pragma once

#include <optional>
#include <string>

#include "screen/screen.h"

namespace kavlo {

// The help windows and the adding machine, and the keys that the installation has given them.
class Help {
 public:
  Help(Screen& screen, std::string own_folder) : screen_(screen), own_folder_(std::move(own_folder)) {}

  // One line about the field on row 25, unless the operator is an expert.
  void show_field_prompt(int field_no);

  // Answers a key that interrupted an entry. Gives the value that the operator chose, if any.
  std::optional<std::string> special_key(Key key, int field_no, std::string_view value);

  void general_help(std::string_view note = "");

  [[nodiscard]] bool is_popup_tool_key(Key key) const { return is_special_key(key, 2) || is_special_key(key, 3); }
  std::optional<std::string> popup_tool(int row);

 private:
  [[nodiscard]] bool is_special_key(Key key, std::size_t position) const;

  // Read once, when it is first needed.
  const HelpFile& help_file();

  Screen& screen_;
  std::string own_folder_;
  std::optional<HelpFile> help_file_;
};

}  // namespace kavlo
