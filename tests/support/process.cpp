/*
 * Runs a program on a pseudo-terminal in an Office's folder and lets a test type to it and read
 * its screen. spawn() starts it, take_output() passes what it writes to the emulator, and ended()
 * collects its exit status once. wait_until() combines the two and is the base of every longer
 * wait. Keys are sent only after settle() has seen the program and its children asleep, so that
 * input does not overtake the program.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/terminal.h"
#include "tests/support/keys.h"

namespace kavlo {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Bounds a single wait_until(), which returns as soon as its condition holds, so a long limit
// costs time only when a test fails.
constexpr std::chrono::seconds kPatience{60};
constexpr milliseconds kCalm{10};
constexpr milliseconds kCalmAfterEsc{80};  // longer than curses waits for the rest of a sequence

std::string install_siblings(const Office& office) {
  // True only when the folder is new, so a second process in the same office finds the scripts
  // already there.
  if (std::filesystem::create_directory(office.path("siblings"))) {
    for (const char* name :
         {"HUBPANEL", "RCVPANEL", "VQSROPTS", "VQSDISPL", "CASHPOST", "APPLPOST", "BILLPOST", "PERWRAP"}) {
      office.write_script(join("siblings/", name), join("echo ", name, R"( > "$KAVLO_CHAIN.loaded")"));
    }
  }
  return office.path("siblings");
}

// The pointers lead into the texts, which must neither change nor go away before execve has used
// them. The null at the end is what execve stops at.
std::vector<char*> pointers_to(Lines& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// How a process, and each that it started, sleeps: their numbers, and how often each has yet been switched off the
// processor. Nothing while one of them runs or waits for the disk. Two looks that find the same show that none of them
// stirred in between, however long the test itself was kept from looking on a busy machine.
std::optional<std::string> slumber(pid_t pid) {
  const std::string task = join("/proc/", std::to_string(pid), "/task/", std::to_string(pid));
  std::ifstream status(task + "/status");
  std::string slept = std::to_string(pid);
  // Stays false when the status file cannot be read, so a process that has vanished does not count
  // as asleep.
  bool sleeping = false;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("State:")) sleeping = line == "State:\tS (sleeping)";
    // Matches both the voluntary and the nonvoluntary count.
    if (line.find("ctxt_switches:") != std::string::npos) slept += line.substr(line.find(':'));
  }
  if (!sleeping) return std::nullopt;
  std::ifstream children(task + "/children");
  for (pid_t child = 0; children >> child;) {
    const std::optional<std::string> of_child = slumber(child);
    if (!of_child) return std::nullopt;
    slept += ' ' + *of_child;
  }
  return slept;
}

}  // namespace

bool become(const Account& account) {
  std::vector<gid_t> groups{account.group};
  groups.insert(groups.end(), account.other_groups.begin(), account.other_groups.end());
  // The user comes last, because giving up root first would take away the right to change the
  // groups.
  return setgroups(groups.size(), groups.data()) == 0 && setresgid(account.group, account.group, account.group) == 0 &&
         setresuid(account.user, account.user, account.user) == 0;
}

Process::Process(const Office& office, Lines command, Environment environment) {
  spawn(office, std::move(command), std::move(environment), std::nullopt);
}

Process::Process(const Office& office, const std::string& program, const ChainBlock& chain, Environment environment,
                 std::optional<Account> account)
    : chain_file_(Descriptor::create_unique(office.path("chain")).path()) {
  chain.write(chain_file_);
  environment.insert({{"KAVLO_CHAIN", chain_file_}, {"KAVLO_PROGRAMS", install_siblings(office)}});
  spawn(office, {program}, std::move(environment), account);
}

Process::~Process() {
  if (!ended()) {
    // The program leads its own session and group after login_tty, so this reaches its children
    // too. The second kill covers a child that has not got that far yet.
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  hang_up();
  close(slave_);
}

void Process::spawn(const Office& office, Lines command, Environment environment,
                    const std::optional<Account>& account) {
  // execve does not search PATH, so a bare name is taken from the folder of built programs.
  if (command.front().find('/') == std::string::npos) command.front() = join(bin_folder(), '/', command.front());
  // insert leaves existing entries alone, so what the caller passed wins over these defaults.
  environment.insert({{"TERM", "linux"},
                      {"LANG", "C.UTF-8"},
                      {"PATH", "/usr/bin:/bin"},
                      {"KAVLO_PRINTER", office.path("printer")},
                      {"ASAN_OPTIONS", "abort_on_error=1:verify_asan_link_order=0"},
                      {"LSAN_OPTIONS", "suppressions=" KAVLO_SOURCE "/tests/support/leaks.supp"},
                      {"UBSAN_OPTIONS", "abort_on_error=1"}});
  if (const char* zone = std::getenv("TZ")) environment.emplace("TZ", zone);
  Lines settings;
  for (const auto& [name, value] : environment) settings.push_back(join(name, '=', value));
  const std::vector<char*> arguments = pointers_to(command);
  const std::vector<char*> variables = pointers_to(settings);
  const std::string folder = office.path("");

  const winsize size{kScreenRows, kScreenColumns};
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw Failure::from_errno(errno, "pseudo-terminal");
  // Otherwise the program would inherit the master and hold its own terminal open, and hang_up()
  // would not reach it. login_tty makes copies of the slave that survive execve.
  for (const int end : {master_, slave_}) fcntl(end, F_SETFD, FD_CLOEXEC);
  tcgetattr(slave_, &original_mode_);
  pid_ = fork();
  if (pid_ < 0) throw Failure::from_errno(errno, command.front());
  if (pid_ > 0) return;

  // A test runner in the background may have had these ignored.
  for (const int signal : {SIGINT, SIGQUIT, SIGHUP}) std::signal(signal, SIG_DFL);
  // _exit leaves the test runner's copied buffers and destructors alone. Status 126 means the
  // account could not be taken on, 127 that the terminal, the folder or the program failed.
  if (account && !become(*account)) _exit(126);
  if (login_tty(slave_) == 0 && chdir(folder.c_str()) == 0) execve(arguments[0], arguments.data(), variables.data());
  _exit(127);
}

bool Process::take_output() {
  pollfd output{.fd = master_, .events = POLLIN};
  char bytes[4096];
  // Waits at most 2 ms, which also paces the loop in wait_until(). After hang_up() the descriptor
  // is -1, which poll ignores, so this gives false.
  const ssize_t count = poll(&output, 1, 2) > 0 ? read(master_, bytes, sizeof bytes) : 0;
  if (count > 0) emulator_.feed({bytes, static_cast<std::size_t>(count)});
  return count > 0;
}

bool Process::ended() {
  int status = 0;
  // Once the status is known the process is not waited for again, as its number may by then belong
  // to another.
  if (!status_ && wait4(pid_, &status, WNOHANG, &usage_) == pid_) {
    // A death by signal is told as a shell does: SIGKILL, 9, gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return status_.has_value();
}

testing::AssertionResult Process::wait_until(const std::function<bool()>& condition) {
  for (const auto deadline = steady_clock::now() + kPatience; steady_clock::now() < deadline;) {
    // Asked before the output is read, so that after the end the remaining output is still taken
    // in and the condition gets a last look at the full screen.
    const bool over = ended();
    if (take_output()) continue;
    if (condition()) return testing::AssertionSuccess();
    if (over) break;
  }
  return testing::AssertionFailure() << "it did not come about; the screen:\n" << screen();
}

testing::AssertionResult Process::shows(std::string_view text) {
  return wait_until([&] { return screen().find(text) != std::string::npos; });
}

bool Process::settle() {
  std::optional<std::string> slept = slumber(pid_);
  auto since = steady_clock::now();
  EXPECT_TRUE(wait_until([&] {
    if (ended()) return true;
    std::optional<std::string> now = slumber(pid_);
    // Any difference restarts the clock: if a count changes 4 ms after the first look, calm is
    // reached at 14 ms at the earliest.
    if (!now || now != slept) {
      slept = std::move(now);
      since = steady_clock::now();
      return false;
    }
    return steady_clock::now() - since >= kCalm;
  }));
  return !ended();
}

void Process::type(std::string_view keys) {
  for (const Key key : keys_of(keys)) {
    ASSERT_TRUE(settle()) << "The program ended before all keys were typed.\n" << screen();
    const std::string bytes = console_bytes(key);
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), std::ssize(bytes));
    // A lone Esc is also how longer sequences begin, so the next key must wait until the program
    // has stopped expecting more. Keys such as <Up> need no pause, as their bytes go out in one
    // write.
    if (key != Key::kEsc) continue;
    settle();
    const auto until = steady_clock::now() + kCalmAfterEsc;
    EXPECT_TRUE(wait_until([&] { return ended() || steady_clock::now() >= until; }));
  }
}

// Sends everything in one write with no pause between the bytes, unlike type().
void Process::send(std::string_view bytes) {
  ASSERT_TRUE(settle()) << "The program ended before the bytes were sent.\n" << screen();
  ASSERT_EQ(write(master_, bytes.data(), bytes.size()), std::ssize(bytes));
}

int Process::finish() {
  EXPECT_TRUE(wait_until([this] { return ended(); })) << "The program did not end.";
  while (take_output()) continue;
  // Gives -1 when the program is still running after the wait.
  return status_.value_or(-1);
}

std::string Process::loaded() const {
  const Lines noted = lines_of(read_file(chain_file_ + ".loaded").value_or(""));
  return noted.empty() ? "" : noted.front();
}

ChainBlock Process::chain() const { return ChainBlock::read(chain_file_); }

void Process::resize(int rows, int columns) const {
  const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns)};
  // The kernel tells the foreground programs with SIGWINCH. The emulator keeps its fixed size.
  ioctl(master_, TIOCSWINSZ, &size);
}

void Process::hang_up() {
  if (master_ >= 0) close(master_);
  // Makes a second call harmless, such as the destructor's after a test has hung up.
  master_ = -1;
}

bool Process::terminal_restored() const {
  termios mode{};
  // The slave is kept open on this side, so the mode can still be read after the program has
  // ended.
  return tcgetattr(slave_, &mode) == 0 && mode.c_lflag == original_mode_.c_lflag &&
         mode.c_iflag == original_mode_.c_iflag && mode.c_oflag == original_mode_.c_oflag &&
         mode.c_cc[VSUSP] == original_mode_.c_cc[VSUSP];
}

}  // namespace kavlo
