#pragma once

#include <string_view>

#include "datafiles/records/arhist.h"
#include "programs/report_parts/range.h"
#include "report/report_output.h"

namespace kavlo {

// The lines of the receipt history that the operator has asked for.
struct ReceiptSelection {
  static ReceiptSelection from_options(std::string_view report_options);

  // For a line of one of the clients.
  [[nodiscard]] bool takes(const Arhist& line) const;

  // The two lines that state the selection in the page heading.
  void print(ReportOutput& output) const;

  Range clients;
  Range checks;
  Range invoices;
  PeriodRange periods;
  bool include_ovpy = false;  // overpayments are listed whatever the range of invoices
};

}  // namespace kavlo
