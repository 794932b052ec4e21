/*
 * Runs lib_enter_field as a small program on a workstation, with "abc" already in the field, and
 * checks the value and the kind of ending that typed keys produce.
 */
#include "runtime/entry/field_entry.h"

#include "tests/support/workstation.h"

namespace kavlo {
namespace {

class FieldEntryTest : public testing::Test {
 protected:
  void enter(std::string_view keys) {
    // Cleared so that keys which fail to end the entry leave it empty, and entry.value() throws
    // instead of showing the previous case's result.
    entry.reset();
    station.start([this](const Platform& platform) {
      Display display(platform.terminal, platform.clock, [] {});
      entry = lib_enter_field(display, field, "abc");
      return 0;
    });
    station.type(keys);
  }

  Office office;
  EntryField field{.place = {5, 76}, .length = 5, .terminator_keys = "\x85"};
  std::optional<Entry> entry;
  Workstation station{office};
};

TEST_F(FieldEntryTest, TheFirstCharacterReplacesTheValueUnlessTheCursorWasMoved) {
  // The field holds five characters: inserting 123 before abc gives 12abc, as the 3 finds no room.
  // On the untouched value Del removes the first character, but Backspace the last.
  const std::pair<const char*, const char*> cases[] = {
      {"", "abc  "},
      {"x", "x    "},
      {"1234567", "12345"},
      {"<Right>x", "axc  "},
      {"<End>de", "abcde"},
      {"<Home><Ins>123", "12abc"},
      {"<Del>", "bc   "},
      {"<Backspace>x", "abx  "},
      {"12345<Left><Left><Backspace>", "1245 "},
  };
  for (const auto& [keys, value] : cases) {
    enter(join(keys, "<Enter>"));
    EXPECT_EQ(entry.value().value, value) << keys;
  }
}

TEST_F(FieldEntryTest, TellsHowTheEntryEnded) {
  const std::tuple<const char*, InputResult, ExitKey> cases[] = {
      {"<Down>", InputResult::kDone, ExitKey::kForward},      {"<BackTab>", InputResult::kDone, ExitKey::kBack},
      {"<F9>", InputResult::kDone, ExitKey::kCompleted},      {"<Esc>", InputResult::kEscape, ExitKey::kForward},
      {"<F10>", InputResult::kDuplicate, ExitKey::kForward},  {"?", InputResult::kTerminator, ExitKey::kForward},
      {"<F11>", InputResult::kTerminator, ExitKey::kForward},
  };
  for (const auto& [key, result, exit_key] : cases) {
    enter(join("x", key));
    EXPECT_EQ(std::tie(entry.value().value, entry->result, entry->exit_key), std::tuple("x    ", result, exit_key));
  }
}

TEST_F(FieldEntryTest, AConcealedOneKeyFieldShowsNothingAndEndsWhenFull) {
  field.concealed = field.one_key = field.upper_case = true;
  // Four of five characters do not end the entry; the s below fills the field and ends it without
  // Enter.
  enter("open");
  EXPECT_EQ(station.row(5), "");
  station.type("s");
  EXPECT_EQ(entry.value().value, "OPENS");
}

}  // namespace
}  // namespace kavlo
