#pragma once

#include "programs/rebalinv/notice_board.h"
#include "programs/rebalinv/work_lines.h"
#include "screen/screen.h"

namespace kavlo {

// The four lines of the form, as a window over the work lines. While a line is in the window, its fields hold it.
//
// Of a stored line only the amount can be typed, and so it is with an empty line until it is opened for a new one.
class LineWindow {
 public:
  LineWindow(Screen& screen, WorkLines& lines, NoticeBoard& board) : screen_(screen), lines_(lines), board_(board) {}

  // Shows the first of the work lines, which are all new to the window and add up to `sums`.
  void show_first_lines(const LineSums& sums);

  // Of all lines as they stand, in the window or not.
  [[nodiscard]] LineSums totals() const;

  [[nodiscard]] bool at_top() const { return top_line_ == 1; }
  [[nodiscard]] bool can_be_typed(int line, int part) const { return is_typed(field(line, part).type); }

  // Moves by a page, or by one line for "forward" and "back". Gives whether it did.
  bool page_lines(ExitKey key);

  // Where the cursor goes on from `field_no` once the window has moved under it: to the same place of the last line in
  // use when it would stand below that, and to the amount when the field there cannot be typed.
  [[nodiscard]] int field_after_move(int field_no) const;

  // For a line that the operator must correct and can no longer page to.
  void reveal(int seq);

  // The operator has finished with this line, so the one below may become a new line.
  void open_next_line(int line);

  void require_essentials(int line, bool required);

  // Nothing has been typed into it, and it is not among the work lines.
  [[nodiscard]] bool is_unused(int line) const;

  // Brings the work lines up to date, without moving.
  void store_all_lines() { store_lines(1, lines_shown()); }

  bool paging_off = false;

 private:
  [[nodiscard]] FormField& field(int line, int part) const;
  [[nodiscard]] int seq_of(int line) const { return top_line_ + line - 1; }
  [[nodiscard]] int lines_shown() const;
  [[nodiscard]] int scroll_amount(ExitKey key) const;
  [[nodiscard]] LineValues values_of(int line) const;

  void scroll(int amount);
  void store_lines(int first, int last);
  void shift_lines(int amount);
  void load_lines(int first, int last);
  void take_shown_lines_out_of_sums();
  void set_values(int line, const LineValues& values);
  void set_types(int line, bool as_new_line);
  void clear_lines();

  Screen& screen_;
  WorkLines& lines_;
  NoticeBoard& board_;
  int top_line_ = 1;
  LineSums offscreen_;
};

}  // namespace kavlo
