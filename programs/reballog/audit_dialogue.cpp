/*
 * Shows the boxes that follow the audit list and turns the key pressed at the confirmation into a
 * Confirmation. Both boxes go through ask(), which clears the screen and waits. No audit record is
 * marked here; the answer is only returned.
 */
#include "programs/reballog/audit_dialogue.h"

#include <span>

#include "runtime/frame.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

constexpr std::string_view kConfirmationText[] = {
    "This report is your only trail to identify the",
    "changes you have just made to your invoices.",
    "You must verify now that this report printed",
    "correctly by pressing the Y key.  Any other key",
    "selection will start the report over.",
    "",
    "Once you've verified that this report printed,",
    "correctly, I will mark the audit records so they",
    "will not print again.",
};

constexpr std::string_view kManyChangesText[] = {
    "You've made quite a few changes using this special",
    "hidden menu option.  If you are having problems",
    "with the balances in your files,  please call",
    "support for help.",
};

// Shows a box with the report's name, the text and the prompt, alone on the screen, and waits for a key.
Key ask(Console& console, std::span<const std::string_view> text, std::string_view prompt) {
  constexpr int kFirstTextRow = 7;
  // The box grows with the text: nine lines fill rows 7 to 15, the prompt goes to row 18 and the
  // border to 19. The width is fixed, so a text line, starting in column 9, has room for 51
  // characters before the right border in column 60.
  const int prompt_row = kFirstTextRow + static_cast<int>(text.size()) + 2;

  console.clear_screen();
  draw_box(console, {.top = 4, .left = 6, .bottom = prompt_row + 1, .right = 60});
  console.print_at(5, 16, "AR INVOICE BALANCING AUDIT REPORT");
  for (int row = kFirstTextRow; const std::string_view line : text) console.print_at(row++, 9, line);
  console.print_at(prompt_row, 12, prompt);
  return console.wait_key();
}

}  // namespace

Confirmation ask_for_confirmation(Console& console) {
  // Upper and lower case count alike. Q and A have outcomes of their own beside the Y that the
  // prompt names; other keys ask for the report again, so a stray one does not confirm it.
  switch (upper_case(character_of(ask(console, kConfirmationText, "Press a Y if this report printed correctly.")))) {
    case 'Y':
      return Confirmation::kPrintedCorrectly;
    case 'Q':
      return Confirmation::kQuit;
    case 'A':
      return Confirmation::kAgainWithAllRecords;
    default:
      return Confirmation::kAgain;
  }
}

void advise_calling_support(Console& console) { ask(console, kManyChangesText, "Press any key to continue.."); }

}  // namespace kavlo
