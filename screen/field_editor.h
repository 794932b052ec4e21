#pragma once

#include <optional>
#include <string>

#include "screen/help.h"
#include "screen/screen.h"

namespace kavlo {

// Takes the operator through the fields of the form. Each value is checked, and stored even when it is refused; the
// cursor then stays in its field, or goes back, so a pass cannot be completed over it.
class FieldEditor {
 public:
  FieldEditor(Screen& screen, Help& help) : screen_(screen), form_(screen.form), help_(help) {}

  // One pass in the screen's edit mode. Gives whether it was completed, not left with Esc.
  [[nodiscard]] bool edit_fields();

 private:
  // The fields that are being passed over, though still checked.
  struct Skips {
    bool rest = false;
    bool page = false;
    int row = 0;
  };

  void show_entry_message() const;
  void turn_to_page_of(int field_no);

  // Gives the field to be taken up next, or nothing after Esc.
  std::optional<int> edit_field(int field_no);

  Entry get_field_value(int field_no, std::size_t entry_length);
  Entry key_field_value(int field_no, std::size_t entry_length);
  [[nodiscard]] bool passes_over(int field_no) const;
  Entry input_field(int field_no, std::size_t entry_length);
  void note_skip(ExitKey exit_key, int row);
  Verdict check_and_store(EnteredField& entered, const std::string& value);
  int move_on(int field_no, const EnteredField& entered, Verdict verdict);

  Screen& screen_;
  Form& form_;
  Help& help_;
  Skips skips_;
  std::optional<DateTime> date_taken_;
  std::optional<DateTime> time_taken_;
};

}  // namespace kavlo
