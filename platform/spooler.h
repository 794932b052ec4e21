#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/printer.h"

// What the printer and the spooler share, and the spooler's side of "LPT1:": a job collected in the books, and the run
// of the spooler that takes it.
namespace kavlo {

// Every failure on the way to paper is a printer error: 27 for lack of space, otherwise 25, naming what failed.
template <typename Operation>
auto on_the_printer(Operation operation) {
  try {
    return operation();
  } catch (const Failure& failure) {
    const Error number = failure.number == Error::kDiskFull ? Error::kOutOfPaper : Error::kPrinterFault;
    throw Failure(number, "LPT1:", failure.file_name + ": " + failure.what());
  }
}

// Collects a job in `job` and hands it to `spooler`, which understands the arguments of lp, at the close: as
// Printer::open_job.
std::unique_ptr<Sink> open_spooled_job(Descriptor job, const std::string& spooler, const JobTicket& ticket,
                                       std::chrono::milliseconds patience);

}  // namespace kavlo
