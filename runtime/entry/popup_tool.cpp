/*
 * Adds up typed amounts in a small window, one entry per pass of the loop: the window is drawn
 * afresh, an amount is read, lib_check_value brings it into its kept form, and only then does it
 * reach the tape and the total. The tape shows just the newest amounts, while the total covers all
 * of them. Esc gives up at once, and the completing key leaves the loop with the total.
 */
#include "runtime/entry/popup_tool.h"

#include <deque>

#include "runtime/decimal.h"
#include "runtime/entry/field_entry.h"
#include "runtime/entry/value_checks.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

constexpr ValueFormat kAmount{.type = FieldType::kNumber, .length = 12, .decimals = 2};
constexpr int kTapeLines = 4;
constexpr int kEntryLine = kTapeLines;
constexpr int kTotalLine = kTapeLines + 2;
constexpr std::size_t kWidth = 44;
constexpr std::size_t kAmountEnd = 30;

// The last amounts added, oldest first, and the total of all.
struct Tape {
  // Four empty strings from the start, so draw can read every index. Each amount added pushes one
  // out at the front, which keeps the count.
  std::deque<std::string> amounts{kTapeLines};
  Decimal total{0, 2};
};

void draw(Window& window, const Tape& tape) {
  const auto print = [&window](int line, std::string_view caption, std::string_view amount) {
    window.print(line, join(caption, right_aligned(amount, kAmountEnd - caption.size())));
  };
  for (int line = 0; line < kTapeLines; ++line) print(line, "", tape.amounts[line]);
  print(kEntryLine, "Amount, + or -", "");
  print(kEntryLine + 1, "", std::string(kAmount.length, kBoxHorizontal));
  print(kTotalLine, "Total", fixed_text(tape.total, 2));
}

}  // namespace

std::optional<std::string> lib_popup_tool(Display& display, WindowColors colors, int row) {
  Window window(display, colors, kTotalLine + 1, kWidth, row);
  window.label("Adding machine", "<Enter>=Add  <F9>=Take total  <Esc>=Exit");
  EntryField field{.place = window.place_of(kEntryLine), .length = kAmount.length, .colors = colors.highlight};
  // The field begins 30 - 12 = 18 columns into the line, so typed digits end where the printed
  // amounts end.
  field.place.column += static_cast<int>(kAmountEnd - kAmount.length);

  Tape tape;
  for (Entry entry;;) {
    draw(window, tape);
    entry = lib_enter_field(display, field, entry.value, entry.typing);
    if (entry.result == InputResult::kEscape) return std::nullopt;
    const std::optional<std::string> amount = lib_check_value(kAmount, entry.value);
    if (!amount || entry.result != InputResult::kDone) {
      display.beep();
      // A key such as "?" only interrupts the typing, which goes on; a refused amount is typed afresh.
      if (entry.result != InputResult::kTerminator) entry.typing = {};
      continue;
    }
    // A blank entry adds nothing, but its exit key still counts: the total can be taken without
    // another amount.
    if (!is_blank(*amount)) {
      // The total counts hundredths: 12.50 adds 1250 units.
      tape.total.units += value_of(*amount).rounded_to(2);
      tape.amounts.pop_front();
      tape.amounts.push_back(*amount);
    }
    if (entry.exit_key == ExitKey::kCompleted) break;
    entry = {};
  }
  // An empty newest line means that nothing was added. A total of zero from 5 and -5 is still
  // given.
  if (tape.amounts.back().empty()) return std::nullopt;
  // Without idle decimals, a whole total suits any field.
  return fixed_text(tape.total, tape.total.units % 100 == 0 ? 0 : 2);
}

}  // namespace kavlo
