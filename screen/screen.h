#pragma once

#include <string_view>

#include "runtime/entry/standard_message.h"
#include "screen/form.h"
#include "screen/screen_hooks.h"
#include "shell/console.h"

namespace kavlo {

enum class EditMode { kNone, kAdd, kChange, kRecord };  // "record": one is shown, or being searched for

// The form on the console, and all else that the parts of the engine share.
struct Screen {
  void paint_form_page();
  void display_all_fields();
  void display_field(int field_no) const;

  // Alone on row 24, in the title colours.
  void show_heading_line(std::string_view text) const;

  // Each waits for any key.
  void show_numbered_message(StandardMessage message) const;
  void tell_operator(std::string_view text) const;

  [[nodiscard]] EntryField entry_field(Place place, std::size_t length) const;
  [[nodiscard]] WindowColors window_colors() const { return {settings.input, settings.title}; }

  Console& console;
  const SharedSettings& settings;
  const ChainBlock& chain;
  const Clock& clock;
  ScreenHooks& hooks;
  Form form;
  EditMode edit_mode = EditMode::kNone;
};

}  // namespace kavlo
