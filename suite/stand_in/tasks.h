#pragma once

#include <span>
#include <string_view>

namespace kavlo {

// The questions that a report has of its own, and with them the layout of its options.
enum class Selection {
  kNone,
  kPeriodActivity,
  kMasterListing,
  kDaysToPay,
  kReceiptHistory,
  kStatementDate,
  kEndOfPeriod,
  kAuditRecords,
};

enum class Output {
  kNone,  // a screen program, which needs no options
  kScreenOrPrinter,
  kPrinterOnly,
};

// One choice of the menu: a program, and the way in which it is started.
struct Task {
  std::string_view group;
  std::string_view caption;
  std::string_view about;
  std::string_view program;
  Output output = Output::kNone;
  Selection selection = Selection::kNone;
  std::string_view parameter;  // what the chain parameter begins with
};

// The end-of-period run's parameter is this, and then a marker for each report that is to follow the journal.
constexpr std::string_view kEndOfPeriodRun = "ENDOFPERIOD";
constexpr char kChargesMarker = '\xF1';
constexpr char kReceiptsMarker = '\xF2';
constexpr char kMasterMarker = '\xF3';

// In the order of the menu.
std::span<const Task> all_tasks();

// The task that starts this report in the way that the parameter asks for; null when it is no report of ours.
const Task* find_report(std::string_view program, std::string_view parameter);

}  // namespace kavlo
