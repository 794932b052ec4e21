#pragma once

#include "datafiles/records/glacctnn.h"
#include "programs/rebalinv/line_window.h"

namespace kavlo {

// What happens when the operator leaves a field of the window with a value that has passed the form's checks.
class LineChecks {
 public:
  LineChecks(Screen& screen, LineWindow& window, NoticeBoard& board, DataFile<Glacctnn>& glacctnn)
      : screen_(screen), window_(window), board_(board), glacctnn_(glacctnn) {}

  Verdict check_line_field(EnteredField& entered);

 private:
  bool check_gl_account(std::string_view account);
  void go_back_above_window(EnteredField& entered);

  Screen& screen_;
  LineWindow& window_;
  NoticeBoard& board_;
  DataFile<Glacctnn>& glacctnn_;
};

}  // namespace kavlo
