#include "programs/rebalinv/line_checks.h"

namespace kavlo {

using namespace rebalinv_form;

Verdict LineChecks::check_line_field(EnteredField& entered) {
  const int line = line_of(entered.field_no);
  const int part = part_of(entered.field_no);
  const std::string value(screen_.form.field(entered.field_no).value());
  const bool going_back = entered.exit_key == ExitKey::kBack;
  const bool amount_only = !window_.can_be_typed(line, kDescription);

  if (line == kLinesPerPage && entered.exit_key == ExitKey::kRestOfRow) window_.paging_off = true;
  if ((part == kDebit || part == kCredit) && !check_gl_account(value)) return Verdict::kRefused;
  if (going_back && line == 1 && (part == kType || amount_only) && !window_.at_top()) {
    go_back_above_window(entered);
    return Verdict::kAccepted;
  }
  const bool plainly_forward = entered.result == InputResult::kDone && entered.exit_key == ExitKey::kForward;
  if (part == kDescription && plainly_forward && !entered.passed_over && window_.is_unused(line)) {
    // A line left empty would stand among the work lines as a blank one, so the cursor goes round it again.
    entered.field_no = field_of(line, kType) - 1;
  } else if (!going_back && (part == kDescription || amount_only)) {
    window_.open_next_line(line);
  }

  if (line < kLinesPerPage) {
    if (part == kType) window_.require_essentials(line, !is_blank(value));
    screen_.form.field(field_of(line + 1, part)).duplicate = value;
  }
  if (entered.field_no == kFieldCount && plainly_forward && window_.page_lines(ExitKey::kForward)) {
    entered.field_no -= kFieldsPerLine;
  }
  return Verdict::kAccepted;
}

bool LineChecks::check_gl_account(std::string_view account) {
  if (is_blank(account) || screen_.chain.gl_active != 1) return true;
  glacctnn_.account = account;
  if (!glacctnn_.read() || glacctnn_.flag != "N") {
    board_.show_message_area("This account does not    exist.");
    return false;
  }
  board_.show_account_name(glacctnn_.name);
  return true;
}

// The move back is made to start just behind the first field of the top line that can be typed, and so ends on that
// field: in the line that has come into view or, while paging is off, where the cursor was.
void LineChecks::go_back_above_window(EnteredField& entered) {
  window_.page_lines(ExitKey::kBack);
  entered.field_no = field_of(1, window_.can_be_typed(1, kType) ? kType : kAmount) + 1;
}

}  // namespace kavlo
