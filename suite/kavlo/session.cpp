#include "suite/kavlo/session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/error.h"
#include "platform/installation.h"
#include "platform/loader.h"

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

// Being told to go is passed on to the program at the terminal, which knows how to put it back.
int wait_for(pid_t child, const sigset_t& signals) {
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    const int signal = sigwaitinfo(&signals, nullptr);
    if (signal > 0 && signal != SIGCHLD) kill(child, signal);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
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

  const pid_t child = fork();
  if (child < 0) throw Failure::from_errno(errno, std::string(kMainMenu));
  if (child > 0) return wait_for(child, signals);
  sigprocmask(SIG_SETMASK, &usual_mask, nullptr);
  become_menu(chain_file);
}

}  // namespace kavlo
