/*
 * Draws the form and its messages on the console and prepares the look of entry fields. The frame,
 * box and captions are painted apart from the values, so values can be redrawn without clearing
 * the screen. Hooks run around the painting and after each field on the page shown.
 */
#include "screen/screen.h"

namespace kavlo {

void Screen::paint_form_page() {
  hooks.before_paint();
  console.clear_and_frame();
  const FormPage& page = form.page_shown();
  if (page.box) draw_box(console, *page.box);
  for (const auto& [place, text] : page.captions) console.print_at(place.row, place.column, text);
  hooks.after_paint();
}

void Screen::display_all_fields() {
  console.color_normal();
  for (int field_no = 1; field_no <= form.field_count(); ++field_no) {
    if (!form.is_on_page_shown(field_no)) continue;
    display_field(field_no);
    hooks.after_field_display(field_no);
  }
}

void Screen::display_field(int field_no) const {
  const FormField& field = form.field(field_no);
  // Row 0 marks a field that has no place on the screen.
  if (field.place.row == 0) return;
  console.color_input();
  // Concealed values are printed as blanks of the same width, which also wipes what stood there.
  console.print_at(field.place.row, field.place.column, field.concealed() ? blanks(field.length) : field.value());
  console.color_normal();
}

void Screen::show_heading_line(std::string_view text) const {
  console.color_normal();
  console.clear_row(24);
  console.color_title();
  console.show_message(24, text);
  console.color_normal();
}

void Screen::show_numbered_message(StandardMessage message) const {
  lib_standard_message(console, message, settings.message);
}

void Screen::tell_operator(std::string_view text) const {
  console.status_message(text);
  // The message stays until a key is pressed.
  console.wait_key();
  console.clear_status_lines();
}

EntryField Screen::entry_field(Place place, std::size_t length) const {
  // A menu that leaves the entry colours unset must not make the typing invisible.
  const auto readable = [this](Colors colors) {
    // Equal foreground and background, such as both 0, fall back to the installation's input
    // colours; each pair is tested separately.
    return colors.foreground != colors.background ? colors : settings.input;
  };
  return {.place = place,
          .length = length,
          .colors = readable({chain.entry_color1, chain.entry_color2}),
          .untouched_colors = readable({chain.entry_color3, chain.entry_color4})};
}

}  // namespace kavlo
