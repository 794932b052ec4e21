#pragma once

#include <string_view>

// The end-of-period run is a chain of programs: the journal, the reports chosen to follow it, and the period close.
// It is started by loading the journal with `kEndOfPeriod` and the marker of each chosen report as the chain parameter.
namespace kavlo {

constexpr std::string_view kEndOfPeriod = "ENDOFPERIOD";
constexpr char kMarkCharges = '\xF1';
constexpr char kMarkReceipts = '\xF2';
constexpr char kMarkMaster = '\xF3';

constexpr std::string_view kPeriodCloseProgram = "PERWRAP";

// In the order in which they run, whatever the order of the markers.
enum class Link { kJournal, kCharges, kReceipts, kMaster };

// The first report after `link` that the parameter marks, or else the period close.
std::string_view program_after(Link link, std::string_view parameter);

}  // namespace kavlo
