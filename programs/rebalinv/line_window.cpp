/*
 * Moves a window of four form lines over the work lines. What is typed lives in the form fields
 * until scroll or store_all_lines writes it back, so the work lines can lag behind the screen. The
 * sums are split in the same way: offscreen_ covers the lines out of view, and totals adds the
 * fields in view. Every move has to keep that split exact.
 */
#include "programs/rebalinv/line_window.h"

#include <algorithm>
#include <cstdlib>

namespace kavlo {

using namespace rebalinv_form;

void LineWindow::show_first_lines(const LineSums& sums) {
  top_line_ = 1;
  paging_off = false;
  clear_lines();
  load_lines(1, kLinesPerPage);
  if (lines_.trans_count() == 0) set_types(1, true);
  // Starts as the sum of all lines; taking out the shown ones leaves what is out of view.
  offscreen_ = sums;
  take_shown_lines_out_of_sums();
}

LineSums LineWindow::totals() const {
  LineSums sums = offscreen_;
  for (int line = 1; line <= kLinesPerPage; ++line)
    sums.add(field(line, kSource).value(), field(line, kAmount).value());
  return sums;
}

bool LineWindow::page_lines(ExitKey key) {
  const int amount = scroll_amount(key);
  // Zero comes from paging up at the top, or paging down when the window still has an unused line
  // at its foot.
  if (amount == 0) screen_.console.beep();
  if (amount == 0 || paging_off) return false;
  board_.show_message_area("Paging...");
  scroll(amount);
  return true;
}

void LineWindow::reveal(int seq) {
  while (seq < seq_of(1)) scroll(scroll_amount(ExitKey::kPageUp));
  while (seq > seq_of(kLinesPerPage)) scroll(kLinesPerPage);
}

int LineWindow::field_after_move(int field_no) const {
  const int line = std::min(line_of(field_no), std::max(lines_shown(), 1));
  return field_of(line, can_be_typed(line, part_of(field_no)) ? part_of(field_no) : kAmount);
}

void LineWindow::open_next_line(int line) {
  // Above the last stored line the next one is itself stored, and keeps its closed fields.
  if (seq_of(line) >= lines_.last_seq() && line < kLinesPerPage) set_types(line + 1, true);
}

void LineWindow::require_essentials(int line, bool required) {
  for (int part = 0; part < kFieldsPerLine; ++part) field(line, part).required = required && kNewLine[part].required;
}

FormField& LineWindow::field(int line, int part) const { return screen_.form.field(field_of(line, part)); }

bool LineWindow::is_unused(int line) const { return seq_of(line) > lines_.trans_count() && values_of(line).is_empty(); }

// A blank line below the work lines is not in use, even when the operator has passed through it.
int LineWindow::lines_shown() const {
  int line = kLinesPerPage;
  while (line > 0 && is_unused(line)) --line;
  return line;
}

int LineWindow::scroll_amount(ExitKey key) const {
  if (key == ExitKey::kPageUp) return -std::min(kLinesPerPage, top_line_ - 1);
  // Back gives -1 even at the top, so at_top has to be checked beforehand.
  if (key != ExitKey::kPageDown) return key == ExitKey::kBack ? -1 : 1;
  if (lines_shown() < kLinesPerPage) return 0;
  // The last line stays in view, with room for new ones beneath it.
  return seq_of(kLinesPerPage) >= lines_.trans_count() ? kLinesPerPage - 1 : kLinesPerPage;
}

void LineWindow::scroll(int amount) {
  const int shown = lines_shown();
  if (amount > 0) {
    // Only the lines about to leave the window are written back.
    store_lines(1, std::min(amount, shown));
  } else {
    // New lines get their numbers in order, so those that stay must not be left behind by one that goes.
    store_lines(seq_of(shown) > lines_.trans_count() ? 1 : kLinesPerPage + 1 + amount, shown);
  }
  // Taken while the fields still hold the old lines; it covers everything until the lines now in
  // view are taken out again below.
  offscreen_ = totals();
  top_line_ += amount;
  std::abs(amount) == kLinesPerPage ? clear_lines() : shift_lines(amount);
  // Fills just the rows the move has freed: rows 2 to 4 after a step of 3, rows 1 and 2 after a
  // step of -2.
  amount > 0 ? load_lines(kLinesPerPage + 1 - amount, kLinesPerPage) : load_lines(1, -amount);
  take_shown_lines_out_of_sums();
  for (int field_no = field_of(1, kType); field_no <= kFieldCount; ++field_no) screen_.display_field(field_no);
}

void LineWindow::store_lines(int first, int last) {
  for (int line = first; line <= last; ++line) lines_.store_line(seq_of(line), values_of(line));
}

// A line that is left empty keeps its types.
void LineWindow::shift_lines(int amount) {
  for (int step = 0; step < kLinesPerPage; ++step) {
    // Runs in the direction of the move, so that a row is copied before it is overwritten: for -1,
    // row 4 takes row 3 first, and row 1 is emptied last.
    const int line = amount > 0 ? 1 + step : kLinesPerPage - step;
    const int from = line + amount;
    const bool refilled = from >= 1 && from <= kLinesPerPage;
    set_values(line, refilled ? values_of(from) : LineValues());
    require_essentials(line, refilled && field(from, kType).required);
    if (refilled) set_types(line, can_be_typed(from, kType));
  }
}

void LineWindow::load_lines(int first, int last) {
  for (int line = first; line <= last && seq_of(line) <= lines_.trans_count(); ++line) {
    set_values(line, lines_.read_line(seq_of(line)));
    set_types(line, seq_of(line) > lines_.last_seq());
  }
}

void LineWindow::take_shown_lines_out_of_sums() {
  for (int line = 1; line <= kLinesPerPage; ++line) {
    offscreen_.take_out(field(line, kSource).value(), field(line, kAmount).value());
  }
}

LineValues LineWindow::values_of(int line) const {
  LineValues values;
  for (int part = 0; part < kFieldsPerLine; ++part) {
    values.texts[part] = field(line, part).value();
    values.refused[part] = field(line, part).refused;
  }
  return values;
}

void LineWindow::set_values(int line, const LineValues& values) {
  for (int part = 0; part < kFieldsPerLine; ++part) {
    field(line, part).store(values.texts[part]);
    field(line, part).refused = values.refused[part];
  }
}

void LineWindow::set_types(int line, bool as_new_line) {
  for (int part = 0; part < kFieldsPerLine; ++part) {
    // The amount has its typing type in either case; the other fields are open in a new line only.
    field(line, part).type = as_new_line || part == kAmount ? kNewLine[part].type : FieldType::kDisplay;
  }
}

void LineWindow::clear_lines() {
  for (int line = 1; line <= kLinesPerPage; ++line) {
    set_values(line, {});
    set_types(line, false);
    require_essentials(line, false);
  }
}

}  // namespace kavlo
