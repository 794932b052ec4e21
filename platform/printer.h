#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/files.h"

namespace kavlo {

// Somewhere that a report's bytes go. After a failure the same call may be made again.
class Sink {
 public:
  virtual ~Sink() = default;

  // Takes at least one of the bytes and tells how many; a failure has taken none.
  [[nodiscard]] virtual std::size_t write(std::string_view bytes) = 0;

  virtual void close(Durability durability) = 0;

  // Ends a printout that a signal to go cut short, `unsent` being what had not gone out yet. What is on paper ends on a
  // whole line, followed by `last_lines`, which the printer has a few seconds to take, the signal notwithstanding. A
  // report file is dropped, so that the last whole report stays. A file in the books is given the rest and closed as
  // always. A job for the spooler is handed to no spooler: it is given the rest and stays in the books. A spooler that
  // has it already has as long as the printer to say whether it took it: taken, it goes from the books; otherwise the
  // spooler is ended, and the job stays.
  virtual void close_cut_off(std::string_view unsent, std::string_view last_lines);

  // Whether the printer is this printout's alone from now until the close, as it must be before the first byte goes
  // out; false while another printout has it. What is not shared needs nobody's leave.
  [[nodiscard]] virtual bool take_printer() { return true; }
};

// What a captured job asks of the spooler.
struct JobTicket {
  std::string queue;  // empty for the default queue
  int copies = 1;
  int form = 0;
  std::string banner;  // empty for no banner page
};

// How long a printer may take nothing, and a spooler read nothing further of a job, before the printer counts as not
// answering.
constexpr std::chrono::seconds kPrinterPatience{30};

// How long the last lines of a printout that a signal to go cut short may wait for a printer that takes nothing, and a
// spooler that has a job then may take to say whether it took it.
constexpr std::chrono::milliseconds kCutOffPatience{3000};

// What stands behind "LPT1:".
enum class Port {
  kNamed,      // the installation's own file or device, opened as it is
  kBooksFile,  // a file in the books, which is never opened through a link
};

// A failure on the way to paper as the printer's: 27 for lack of space, otherwise 25, naming what failed.
template <typename Operation>
auto on_the_printer(Operation operation) {
  try {
    return operation();
  } catch (const Failure& failure) {
    const Error number = failure.number == Error::kDiskFull ? Error::kOutOfPaper : Error::kPrinterFault;
    throw Failure(number, "LPT1:", failure.file_name + ": " + failure.what());
  }
}

// Every failure, those of the sinks included, is a printer error: 24 when the printer or the spooler does not answer
// in time, 27 for lack of space, otherwise 25. Only a file in the books that cannot be opened keeps its own number.
class Printer {
 public:
  virtual ~Printer() = default;

  // Appends to the file or device behind "LPT1:".
  virtual std::unique_ptr<Sink> open_port(const std::string& path, Port port) = 0;

  // Collects a job in a file in the books whose name begins with `prefix`, and hands it to the spooler at the close.
  // The file stays until the spooler has accepted it. A spooler that is still at work when the sink goes is ended.
  virtual std::unique_ptr<Sink> open_job(const std::string& prefix, const JobTicket& ticket) = 0;
};

class SystemPrinter : public Printer {
 public:
  // `spooler` is a program that understands the arguments of lp.
  explicit SystemPrinter(std::string spooler, std::chrono::milliseconds patience = kPrinterPatience)
      : spooler_(std::move(spooler)), patience_(patience) {}

  std::unique_ptr<Sink> open_port(const std::string& path, Port port) override;
  std::unique_ptr<Sink> open_job(const std::string& prefix, const JobTicket& ticket) override;

 private:
  std::string spooler_;
  std::chrono::milliseconds patience_;
};

// Starts a file in the books afresh. It takes the place of the old one when it is closed, and until then nobody sees
// it. Its failures keep their own numbers.
std::unique_ptr<Sink> open_report_file(const std::string& path);

}  // namespace kavlo
