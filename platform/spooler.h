#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/printer.h"

// The spooler's side of "LPT1:": a job collected in the books, and the run of the spooler that takes it.
namespace kavlo {

// Collects a job in `job` and hands it to `spooler`, which understands the arguments of lp, at the close: as
// Printer::open_job.
std::unique_ptr<Sink> open_spooled_job(Descriptor job, const std::string& spooler, const JobTicket& ticket,
                                       std::chrono::milliseconds patience);

}  // namespace kavlo
