#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"
#include "report/print_options.h"
#include "shell/chain_block.h"

namespace kavlo {

// The network's capture of "LPT1:". While it is on, what is printed is collected as a job, which goes to the spooler
// when the output is closed. Its state and the last spool request travel in the chain block.
class PrintCapture {
 public:
  explicit PrintCapture(ChainBlock& chain) : chain_(chain) {}

  enum class Switch { kStart = 0, kEnd = 1 };

  void lpt_capture(Switch action);
  [[nodiscard]] bool is_on() const;

  // Sets the printer, copies, form and banner of the jobs to come. Error 5 for a value outside 0 to 255.
  void spool_request(const PrintOptions& options);

  // What the last request asked for. `queues` are the names of the network printers, by number; without them, every
  // printer is the default queue. Error 5 for a printer beyond them.
  [[nodiscard]] JobTicket ticket(const std::vector<std::string>& queues) const;

 private:
  ChainBlock& chain_;
};

}  // namespace kavlo
