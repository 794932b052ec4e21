/*
 * Finds the program that follows a link of the end-of-period run.
 */
#include "programs/end_of_period/run.h"

#include "runtime/text.h"

namespace kavlo {
namespace {

struct ChosenReport {
  Link link;
  char marker;
  std::string_view program;
};

// The first match wins, so the entries must stay in the order of Link. After kCharges, a parameter
// that marks charges and master gives OPENITEM.
constexpr ChosenReport kReports[] = {
    {Link::kCharges, kMarkCharges, "PERBILLS"},
    {Link::kReceipts, kMarkReceipts, "PERCASH"},
    {Link::kMaster, kMarkMaster, "OPENITEM"},
};

}  // namespace

std::string_view program_after(Link link, std::string_view parameter) {
  for (const ChosenReport& report : kReports) {
    if (report.link > link && is_one_of(report.marker, parameter)) return report.program;
  }
  return kPeriodCloseProgram;
}

}  // namespace kavlo
