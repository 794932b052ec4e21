#pragma once

#include <string_view>

#include "programs/rebalinv/line_sums.h"
#include "shell/console.h"

namespace kavlo {

// What the balancing screen shows beside its fields.
class NoticeBoard {
 public:
  explicit NoticeBoard(Console& console) : console_(console) {}

  // The warning at the start: first with a request to wait, then with the question whether to go on.
  void show_warning();
  void show_start_waiting();
  void show_start_prompt();

  // To the left of the header, in pieces of 25 characters; an empty text clears the area.
  void show_message_area(std::string_view text);
  void show_count(std::size_t count);
  void show_waiting();

  void show_totals(const LineSums& totals);
  void show_account_name(std::string_view name);

 private:
  Console& console_;
};

}  // namespace kavlo
