/*
 * Lets a report run alone or as a link of the end-of-period run. read_parameter takes the run's
 * parameter out of the chain and keeps a copy of it and of the options; hand_over_to_next_link
 * puts both back before it loads the next program.
 */
#include "programs/end_of_period/end_of_period_report.h"

#include <utility>

namespace kavlo {

void EndOfPeriodReport::read_parameter() {
  end_of_period_ = chain().parameter.starts_with(kEndOfPeriod);
  if (!end_of_period_) return;
  // The copy must be made before read_report_options puts this report's selection in front, or the
  // next link would receive that selection too.
  saved_options_ = chain().report_options;
  saved_parameter_ = std::exchange(chain().parameter, "");
}

void EndOfPeriodReport::read_report_options() {
  if (end_of_period_) chain().report_options.insert(0, end_of_period_selection());
  LedgerReport::read_report_options();
}

void EndOfPeriodReport::clear_report_common() {
  LedgerReport::clear_report_common();
  chain().parameter.clear();
}

std::string EndOfPeriodReport::choose_next_program() {
  if (!end_of_period_) return LedgerReport::choose_next_program();
  if (operator_stop()) return chain().menu;
  hand_over_to_next_link();
}

void EndOfPeriodReport::hand_over_to_next_link() {
  release_network_print(Recapture::kForNetworkPrinter);
  chain().parameter = saved_parameter_;
  chain().report_options = saved_options_;
  chain().next = program_after(link_, saved_parameter_);
  load_program(chain().next);
}

}  // namespace kavlo
