#include "programs/notices/statement_run.h"

namespace kavlo {

bool StatementRun::read() {
  const bool found = open_and_read();
  arstatm_.close();
  return found;
}

void StatementRun::mark_printed() {
  // Somebody else may have printed and marked the same run meanwhile, so the mark itself makes no difference.
  arstatm_.printed = "Y";
  const std::string printed_run = arstatm_.record();
  const bool found = open_and_read();
  arstatm_.printed = "Y";
  if (!found || arstatm_.record() != printed_run) {
    throw arstatm_.failure(Error::kRequestFailed, "The statement run has changed, and is not marked as printed.");
  }

  try {
    arstatm_.require(arstatm_.update(), Error::kRequestFailed, "Another workstation has changed it.");
  } catch (const Failure& cause) {
    throw arstatm_.failure(Error::kRequestFailed, join("The statement run is not marked as printed. ", cause.what()));
  }
  arstatm_.close();
}

}  // namespace kavlo
