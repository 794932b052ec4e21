/*
 * Answers the help and tool keys pressed during an entry and writes the prompt line. The program's
 * hook may redirect a request to another topic before a window opens. The help file is loaded on
 * first use and then kept.
 */
#include "screen/help.h"

#include <algorithm>

#include "runtime/entry/popup_tool.h"

namespace kavlo {

void Help::show_field_prompt(int field_no) {
  // Fetched ahead of the expert test, so the first call loads the file even if no prompt is shown.
  const HelpFile& file = help_file();
  if (screen_.settings.expert_mode) return;
  screen_.console.color_normal();
  lib_field_prompt(screen_.console, file, field_no);
}

std::optional<std::string> Help::special_key(Key key, int field_no, std::string_view value) {
  FieldDefinition field = screen_.form.field(field_no);
  if (is_popup_tool_key(key)) return popup_tool(field.place.row);

  HelpRequest request{.help_number = field_no};
  screen_.hooks.help_hook(request);
  // Limited after the hook, which may have changed the number.
  request.help_number = std::min(request.help_number, HelpFile::kLastTopic);
  if (key != kHelpKey) {
    general_help(request.note);
    return std::nullopt;
  }
  // A named string, so that the text outlasts the help call that uses it through the field.
  const std::string default_value = screen_.form.default_of(field_no);
  field.default_value = default_value;
  return lib_field_help(screen_.console, screen_.window_colors(), help_file(), request, field, value);
}

void Help::general_help(std::string_view note) {
  lib_general_help(screen_.console, screen_.window_colors(), help_file(), note);
}

std::optional<std::string> Help::popup_tool(int row) {
  return lib_popup_tool(screen_.console, screen_.window_colors(), row);
}

bool Help::is_special_key(Key key, std::size_t position) const {
  const std::string_view scan_code = slice(screen_.settings.special_keys, position, 1);
  // An empty slice matches no key.
  return !scan_code.empty() && key == extended_key(scan_code.front());
}

const HelpFile& Help::help_file() {
  if (!help_file_) help_file_ = lib_help_setup(screen_.chain.program_name, own_folder_);
  return *help_file_;
}

}  // namespace kavlo
