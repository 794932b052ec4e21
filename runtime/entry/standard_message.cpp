/*
 * Shows one of a few fixed texts with a prompt below it and waits for a key, while SavedScreen
 * keeps what the two rows covered.
 */
#include "runtime/entry/standard_message.h"

#include "runtime/frame.h"

namespace kavlo {
namespace {

// In the order of StandardMessage, whose values begin at 1: kNoNextRecord is 3 and finds its text
// at index 2.
constexpr std::string_view kTexts[] = {
    "Another user has changed this record since it was read.  Nothing was written.",
    "The record is no longer on file as it was read.  Nothing was written.",
    "There is no further record after this one.",
    "There is no further record before this one.",
};

}  // namespace

void lib_standard_message(Display& display, StandardMessage message, Colors colors) {
  const SavedScreen saved(display);
  display.show_cursor(false);
  display.set_colors(colors);
  display.clear_row(24);
  display.clear_row(25);
  lib_show_message(display, 24, kTexts[static_cast<int>(message) - 1]);
  lib_show_message(display, 25, "Press any key to continue.");
  display.beep();
  display.wait_key();
}

}  // namespace kavlo
