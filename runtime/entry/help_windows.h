#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/entry/field_definition.h"
#include "runtime/entry/help_file.h"
#include "runtime/entry/pick_list.h"

namespace kavlo {

// What a help window is asked to show.
struct HelpRequest {
  int help_number = HelpFile::kProgramTopic;
  std::string note;            // a further paragraph, from the program
  Choices* choices = nullptr;  // offered by field help
};

// The first line of the field's topic, on row 25 in the current colours.
void lib_field_prompt(Display& display, const HelpFile& help, int field_no);

// Shows what may be typed in a field and its topic. Gives the code that the operator picked, if there are choices; the
// list begins at `value`.
std::optional<std::string> lib_field_help(Display& display, WindowColors colors, const HelpFile& help,
                                          const HelpRequest& request, const FieldDefinition& field,
                                          std::string_view value);

// Shows the topic about the whole program, and the keys.
void lib_general_help(Display& display, WindowColors colors, const HelpFile& help, std::string_view note);

}  // namespace kavlo
