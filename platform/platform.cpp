#include "platform/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/curses_terminal.h"
#include "platform/files.h"
#include "platform/signals.h"

namespace kavlo {

int run_on_system(const std::function<int(const Platform&)>& program) {
  try {
    survive_failed_writes();
    note_signals_to_go();  // before the terminal, whose library would otherwise end the process on Ctrl-C
    const Installation installation = Installation::from_environment();
    const std::unique_ptr<Terminal> terminal = open_terminal();
    SystemClock clock;
    SystemPrinter printer(installation.spooler);
    SystemLoader loader(installation.program_folders(), [&] { terminal->release(""); });
    return program({*terminal, clock, printer, loader, installation});
  } catch (const ToldToGo&) {
    return EXIT_FAILURE;
  } catch (const std::exception& problem) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, problem.what());
    return EXIT_FAILURE;
  }
}

}  // namespace kavlo
