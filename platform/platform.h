#pragma once

#include <functional>

#include "platform/clock.h"
#include "platform/installation.h"
#include "platform/loader.h"
#include "platform/printer.h"
#include "platform/terminal.h"

namespace kavlo {

// All that a program has of the world, apart from its files. Tests put stand-ins here.
struct Platform {
  Terminal& terminal;
  Clock& clock;
  Printer& printer;
  Loader& loader;
  const Installation& installation;
};

// Runs `program` on the real terminal, clock, printer and loader, and gives the process's exit status.
int run_on_system(const std::function<int(const Platform&)>& program);

}  // namespace kavlo
