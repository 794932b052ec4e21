/*
 * Cuts the operator's selection out of the report options, tests history lines against it and
 * states it in the page heading.
 */
#include "programs/paytrail/receipt_selection.h"

namespace kavlo {
namespace {

constexpr std::string_view kAllClientsLine = R"(INCLUDES: All Clients checks \   \ thru \   \)";
constexpr std::string_view kSomeClientsLine = R"(INCLUDES: Clients \  \ thru \  \   Checks \   \ thru \   \)";
constexpr std::string_view kInvoicesLine = R"(          Invoices \   \ thru \   \  from \   \ thru \   \)";

}  // namespace

// The fields abut, counted from 1: clients at 1-8, checks at 9-18, periods at 19-26, invoices at
// 27-36 and the overpayment flag at 37, where anything but Y means no.
ReceiptSelection ReceiptSelection::from_options(std::string_view report_options) {
  return {
      .clients = Range::at(report_options, 1, 5, 4),
      .checks = Range::exactly_at(report_options, 9, 14, 5),
      .invoices = Range::exactly_at(report_options, 27, 32, 5),
      .periods = PeriodRange::at(report_options, 19, 23),
      .include_ovpy = slice(report_options, 37, 1) == "Y",
  };
}

// With include_ovpy set, an overpayment outside the invoice range passes, but it must still meet
// the checks and periods. One inside the range passes without the flag.
bool ReceiptSelection::takes(const Arhist& line) const {
  return checks.holds(line.check) && periods.holds(line.period) &&
         (invoices.holds(line.invoice) || (include_ovpy && line.is_overpayment()));
}

void ReceiptSelection::print(ReportOutput& output) const {
  if (clients.is_all()) {
    output.print_line_using(kAllClientsLine, checks.from(), checks.thru());
  } else {
    output.print_line_using(kSomeClientsLine, clients.from(), clients.thru(), checks.from(), checks.thru());
  }
  // Leaves the line open for the words about overpayments, which end it.
  output.print_using(kInvoicesLine, invoices.from(), invoices.thru(), period_text(periods.from()),
                     period_text(periods.thru()));
  output.print_line(include_ovpy ? "  with overpayments" : " ");
}

}  // namespace kavlo
