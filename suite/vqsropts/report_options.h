#pragma once

#include "suite/stand_in/stand_in.h"
#include "suite/stand_in/tasks.h"
#include "suite/vqsropts/answers.h"

namespace kavlo {

// VQSROPTS: asks what a report is to list and where it is to go, and loads it. The report is the next program of the
// chain block, or else the one that it loaded last, which has come back.
class ReportOptions : public StandIn {
 public:
  using StandIn::StandIn;

 private:
  void main_line() override;

  [[nodiscard]] const Task* requested_report();
  [[nodiscard]] const Task& last_report() const;
  [[noreturn]] void load_report(const Task& task, const Answers& answers);
  [[noreturn]] void give_up();
};

}  // namespace kavlo
