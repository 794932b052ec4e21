#pragma once

#include <string>
#include <string_view>

#include "runtime/display.h"

namespace kavlo {

constexpr Key kHelpKey = character_key('?');

// Where and how a value is typed.
struct EntryField {
  Place place;
  std::size_t length = 1;
  Colors colors;
  Colors untouched_colors = colors;  // of a value that the first character typed would replace
  bool upper_case = false;
  bool concealed = false;
  bool one_key = false;              // the entry ends by itself once the field is full
  std::string_view terminator_keys;  // scan codes of the keys that interrupt the entry, as "?" always does
};

enum class InputResult {
  kDone,
  kEscape,
  kDuplicate,   // F10
  kTerminator,  // the caller deals with the key, and may then let the entry go on
};

// Where the operator wants to go from a finished entry.
enum class ExitKey {
  kForward,    // Enter, Tab, Down
  kBack,       // Shift-Tab, Up
  kCompleted,  // F9
  kPageDown,
  kPageUp,
  kRestOfRow,  // F7
};

// How far the typing had come, so that an entry that a terminator key interrupted can go on as it stood.
struct Typing {
  std::size_t cursor = 0;
  bool untouched = true;  // the first character typed replaces the value
  bool inserting = false;
};

struct Entry {
  std::string value;  // as it stands in the field, blanks included, however the entry ended
  InputResult result = InputResult::kDone;
  ExitKey exit_key = ExitKey::kForward;
  Key key = Key::kEnter;  // the key that ended it
  Typing typing;
};

// Lets the operator type over `value`. The first character replaces it; after Left, Right, Home or End it is edited in
// place, where Ins switches between overtyping and inserting. The value is left on the screen, unchecked.
Entry lib_enter_field(Display& display, const EntryField& field, std::string_view value, const Typing& typing = {});

}  // namespace kavlo
