#pragma once

#include <string>

#include "suite/stand_in/stand_in.h"
#include "suite/vqsdispl/report_text.h"

namespace kavlo {

// VQSDISPL: shows the operator's report file, and then loads the next program of the chain block.
class Viewer : public StandIn {
 public:
  using StandIn::StandIn;

 private:
  static constexpr int kRows = kLastRow - kFirstRow + 1;

  void main_line() override;

  void show(const ReportText& report);
  void show_line(int row, std::string text);
  [[nodiscard]] std::string position_text(ReportText::Offset shown_to, ReportText::Offset size) const;
  void scroll(const ReportText& report, Key key);

  ReportText::Offset top_ = 0;
  int left_ = 0;
  int width_ = kScreenColumns;  // of the widest line shown so far
};

}  // namespace kavlo
