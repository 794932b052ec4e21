#include "suite/kavlo/session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/error.h"
#include "platform/escapes.h"
#include "platform/files.h"
#include "platform/installation.h"
#include "platform/loader.h"
#include "platform/saved_terminal.h"

namespace kavlo {
namespace {

// Only its owner can look inside. A folder, because a hand-over writes a draft beside the chain file.
class PrivateFolder {
 public:
  explicit PrivateFolder(const std::string& within) : path_(std::filesystem::absolute(within) / "kavlo-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) throw Failure::from_errno(errno, path_);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  ~PrivateFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  [[nodiscard]] const std::string& path() const { return path_; }

 private:
  std::string path_;
};

[[noreturn]] void become_menu(const std::string& chain_file) {
  try {
    setenv("KAVLO_CHAIN", chain_file.c_str(), 1);
    SystemLoader(Installation::from_environment().program_folders(), [] {}).load(std::string(kMainMenu));
  } catch (const Failure& failure) {
    std::fprintf(stderr, "kavlo: %s: %s\n", failure.file_name.c_str(), failure.what());
  }
  _exit(EXIT_FAILURE);
}

// The kernel's name for what the process runs now: the program that the menu and each program after it handed over to,
// in the same process. Still there while the ended process waits to be reaped.
std::string running_program(pid_t process) {
  std::string name = read_file("/proc/" + std::to_string(process) + "/comm").value_or("");
  if (name.ends_with('\n')) name.pop_back();
  return name.empty() ? "the program" : controls_escaped(name);
}

// A program that was killed could not put the terminal back, nor say what became of it.
void after_killed(const SavedTerminal& terminal, const std::string& program, int signal) {
  terminal.put_back();
  std::fprintf(stderr, "kavlo: %s was ended by signal %d (%s)\n", program.c_str(), signal, strsignal(signal));
}

// Being told to go is passed on to the program at the terminal, which knows how to put it back. A program that is
// stopped has not ended.
int wait_for(pid_t child, const sigset_t& signals, const SavedTerminal& terminal) {
  siginfo_t ended{};
  while (waitid(P_PID, child, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0) {
    const int signal = sigwaitinfo(&signals, nullptr);
    if (signal > 0 && signal != SIGCHLD) kill(child, signal);
  }
  const bool killed = ended.si_code == CLD_KILLED || ended.si_code == CLD_DUMPED;
  const std::string program = killed ? running_program(child) : "";
  waitpid(child, nullptr, 0);
  if (!killed) return ended.si_status;
  after_killed(terminal, program, ended.si_status);
  return 128 + ended.si_status;
}

}  // namespace

int run_session(const ChainBlock& block) {
  sigset_t signals;
  sigset_t usual_mask;
  sigemptyset(&signals);
  for (const int signal : {SIGCHLD, SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&signals, signal);
  sigprocmask(SIG_BLOCK, &signals, &usual_mask);
  std::signal(SIGCHLD, SIG_DFL);  // were it ignored, there would be no status to wait for

  const PrivateFolder folder(Installation::from_environment().temporary_folder);
  const std::string chain_file = folder.path() + "/chain";
  block.write(chain_file);

  const SavedTerminal terminal;
  const pid_t child = fork();
  if (child < 0) throw Failure::from_errno(errno, std::string(kMainMenu));
  if (child > 0) return wait_for(child, signals, terminal);
  sigprocmask(SIG_SETMASK, &usual_mask, nullptr);
  become_menu(chain_file);
}

}  // namespace kavlo
