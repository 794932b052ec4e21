/*
 * Runs the typing of one field, from the first drawing to the key that ends it. Each round of
 * lib_enter_field() draws the field, waits for a key and lets ending() decide whether it closes
 * the entry; only otherwise does the key reach FieldText, which obeys it or has it refused with a
 * beep. Cursor and typing modes go out with the entry, so a caller can pass them back in with the
 * value to resume.
 */
#include "runtime/entry/field_entry.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "runtime/text.h"

namespace kavlo {
namespace {

constexpr std::pair<Key, ExitKey> kExitKeys[] = {
    {Key::kEnter, ExitKey::kForward}, {Key::kTab, ExitKey::kForward}, {Key::kDown, ExitKey::kForward},
    {Key::kBackTab, ExitKey::kBack},  {Key::kUp, ExitKey::kBack},     {Key::kF9, ExitKey::kCompleted},
    {Key::kPgDn, ExitKey::kPageDown}, {Key::kPgUp, ExitKey::kPageUp}, {Key::kF7, ExitKey::kRestOfRow},
};

// The text of a field and the cursor in it, which stands behind the last character of a full field.
class FieldText {
 public:
  FieldText(std::string_view value, std::size_t length, const Typing& typing)
      : text_(left_aligned(value, length)),
        cursor_(std::min(typing.cursor, length)),
        untouched_(typing.untouched),
        inserting_(typing.inserting) {}

  [[nodiscard]] const std::string& text() const { return text_; }
  [[nodiscard]] std::size_t cursor() const { return cursor_; }
  [[nodiscard]] bool untouched() const { return untouched_; }
  [[nodiscard]] bool full() const { return cursor_ == text_.size(); }
  [[nodiscard]] Typing typing() const { return {cursor_, untouched_, inserting_}; }

  // Each gives whether the key could be obeyed.
  bool type(char character) {
    if (std::exchange(untouched_, false)) text_ = blanks(text_.size());
    // Inserting pushes the last character out, so it is refused unless that one is a blank.
    if (full() || (inserting_ && text_.back() != ' ')) return false;
    // The text keeps its length: in "AB  " with the cursor at 1, an X gives "A B " and then "AXB
    // ".
    if (inserting_) text_.insert(cursor_, 1, ' ').pop_back();
    text_[cursor_++] = character;
    return true;
  }

  bool edit(Key key) {
    switch (key) {
      case Key::kLeft:
        cursor_ -= cursor_ > 0 ? 1 : 0;
        break;
      case Key::kRight:
        cursor_ += full() ? 0 : 1;
        break;
      case Key::kHome:
        cursor_ = 0;
        break;
      case Key::kEnd:
        cursor_ = right_trimmed(text_).size();
        break;
      case Key::kIns:
        inserting_ = !inserting_;
        break;
      case Key::kDel:
        erase();
        break;
      case Key::kBackspace:
        erase_before();
        break;
      default:
        return false;
    }
    // Cleared only after the switch, because erase_before() still has to see it.
    untouched_ = false;
    return true;
  }

 private:
  void erase() {
    if (!full()) text_.erase(cursor_, 1).push_back(' ');
  }

  void erase_before() {
    // Backspace on an untouched value starts from its end, so "ABC" loses the C even with the
    // cursor at 0.
    if (untouched_) cursor_ = right_trimmed(text_).size();
    if (cursor_ == 0) return;
    --cursor_;
    erase();
  }

  std::string text_;
  std::size_t cursor_;
  bool untouched_;
  bool inserting_;
};

void draw(Display& display, const EntryField& field, const FieldText& typed, bool marked) {
  const auto [row, column] = field.place;
  const Colors before = display.colors();
  const std::string shown = field.concealed ? blanks(field.length) : typed.text();
  display.set_colors(field.colors);
  display.print_at(row, column, shown);
  // Marks the value without the blanks around it. A concealed field shows only blanks and so is
  // never marked.
  if (marked && !is_blank(shown)) {
    display.set_colors(field.untouched_colors);
    display.print_at(row, column + static_cast<int>(shown.find_first_not_of(' ')), trimmed(shown));
  }
  display.set_colors(before);
  // A full field that ends in column 80 has its cursor at column 81, which locate() would reject.
  display.locate(row, std::min(column + static_cast<int>(typed.cursor()), kScreenColumns));
}

bool is_terminator(Key key, std::string_view scan_codes) {
  return key == kHelpKey ||
         std::any_of(scan_codes.begin(), scan_codes.end(), [key](char code) { return key == extended_key(code); });
}

std::optional<Entry> ending(Key key, const EntryField& field, const std::string& value) {
  if (key == Key::kEsc) return Entry{.value = value, .result = InputResult::kEscape, .key = key};
  if (key == Key::kF10) return Entry{.value = value, .result = InputResult::kDuplicate, .key = key};
  // Tested before the exit keys, so a key listed in terminator_keys interrupts even if it also has
  // an exit. Esc and F10 cannot be taken over that way.
  if (is_terminator(key, field.terminator_keys)) {
    return Entry{.value = value, .result = InputResult::kTerminator, .key = key};
  }
  for (const auto& [pressed, exit_key] : kExitKeys) {
    if (pressed == key) return Entry{.value = value, .exit_key = exit_key, .key = key};
  }
  return std::nullopt;
}

}  // namespace

Entry lib_enter_field(Display& display, const EntryField& field, std::string_view value, const Typing& typing) {
  FieldText typed(value, field.length, typing);
  std::optional<Entry> entry;
  display.show_cursor(true);
  while (!entry) {
    draw(display, field, typed, typed.untouched());
    const Key key = display.wait_key();
    entry = ending(key, field, typed.text());
    // A key that ends the entry must not be typed as well, which also keeps "?" out of the value.
    if (entry) break;

    const char character = field.upper_case ? upper_case(character_of(key)) : character_of(key);
    if (!(is_printable(key) ? typed.type(character) : typed.edit(key))) display.beep();
    if (field.one_key && is_printable(key) && typed.full()) entry = Entry{.value = typed.text(), .key = key};
  }
  // Drawn once more without the mark, so that the finished value stands in the field's own
  // colours.
  draw(display, field, typed, false);
  display.show_cursor(false);
  entry->typing = typed.typing();
  return *entry;
}

}  // namespace kavlo
