#pragma once

#include <string>

#include "programs/end_of_period/run.h"
#include "programs/report_parts/ledger_report.h"

namespace kavlo {

// A report that runs alone, or as a link of the end-of-period run. A link keeps the run's parameter to itself until it
// hands over to the next, so that a menu or viewer loaded instead never takes it for its own.
class EndOfPeriodReport : public LedgerReport {
 public:
  EndOfPeriodReport(const Platform& platform, const ReportStyle& style, Link link)
      : LedgerReport(platform, style), link_(link) {}

 protected:
  [[nodiscard]] bool end_of_period() const { return end_of_period_; }

  // The run has only the journal's options. This goes in front of them, in place of the operator's selection.
  virtual std::string end_of_period_selection() { return {}; }

  void read_report_options() override;
  void clear_report_common() override;

  // In the run: the menu after Esc, and otherwise the next link. That one is loaded from here, so that the run also
  // goes on from the error exit.
  std::string choose_next_program() override;

 private:
  void read_parameter() final;
  [[noreturn]] void hand_over_to_next_link();

  Link link_;
  bool end_of_period_ = false;
  std::string saved_options_;
  std::string saved_parameter_;
};

}  // namespace kavlo
