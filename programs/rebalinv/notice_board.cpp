/*
 * Writes the start warning, the messages, the progress counts and the totals at fixed places on
 * the screen. The message area is three rows of 25 characters, rows 5 to 7, which the count and
 * the waiting notice share.
 */
#include "programs/rebalinv/notice_board.h"

#include "runtime/frame.h"

namespace kavlo {
namespace {

constexpr std::string_view kPleaseWait = " PLEASE WAIT ... ";
constexpr std::size_t kMessageWidth = 25;

constexpr std::string_view kWarning[] = {
    "This program is designed to allow you to edit the",
    "amounts of those special invoices that are, for",
    "some reason, out of balance.  You may edit only",
    "the amounts of the balance record and existing",
    "transaction records that belong to the invoice.",
    "There is no add mode in this program and you must",
    "be exact when searching for a record or it will",
    "not be found.",
    "",
    "Remember, this program is to be used only with the",
    "help of an Kavlo support representative.",
};

}  // namespace

void NoticeBoard::show_warning() {
  console_.clear_screen();
  draw_box(console_, {4, 6, 23, 60});
  console_.print_at(6, 20, "AR INVOICE BALANCING PROGRAM");
  console_.print_at(7, 26, "*** WARNING ***");
  // The eleven lines take rows 9 to 19, which leaves row 21 for the waiting notice and the prompt.
  for (int row = 9; const std::string_view line : kWarning) console_.print_at(row++, 9, line);
}

void NoticeBoard::show_start_waiting() {
  console_.show_blinking(21, 20, kPleaseWait);
  // Refreshed at once, because the caller goes straight on to long work on the files.
  console_.refresh();
}

// Starts one column before the waiting notice and is longer, so it covers it.
void NoticeBoard::show_start_prompt() { console_.print_at(21, 19, "Press the E key to continue"); }

void NoticeBoard::show_message_area(std::string_view text) {
  // Up to 50 characters start on the second row, longer texts on the first; anything past 75 is
  // dropped. Rows are cut by count and not at words, so callers pad their texts to fit.
  const std::string area = text.size() > 2 * kMessageWidth ? std::string(text) : join(blanks(kMessageWidth), text);
  console_.color_normal();
  for (int piece = 0; piece < 3; ++piece) {
    console_.print_at(5 + piece, 1, left_aligned(slice(area, 1 + piece * kMessageWidth), kMessageWidth));
  }
}

void NoticeBoard::show_count(std::size_t count) {
  // On the third row of the message area, so that a short message on the second stays readable
  // beside it.
  console_.print_at(7, 1, std::to_string(count));
  console_.show_progress();
}

void NoticeBoard::show_waiting() {
  show_message_area("");
  console_.show_blinking(6, 1, kPleaseWait);
  console_.refresh();
}

void NoticeBoard::show_totals(const LineSums& totals) {
  // The whole gap behind the captions is used, because a refused amount can make a total of any size.
  const auto fitted = [](const std::string& total) { return right_aligned(total.size() > 15 ? "***" : total, 15); };
  console_.color_normal();
  console_.print_at(21, 59, fitted(totals.finance_charge));
  console_.print_at(22, 59, fitted(totals.balance));
}

void NoticeBoard::show_account_name(std::string_view name) {
  console_.color_normal();
  console_.print_at(22, 7, name);
}

}  // namespace kavlo
