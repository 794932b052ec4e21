#include "platform/spooler.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "platform/error.h"
#include "platform/escapes.h"
#include "platform/signals.h"

namespace kavlo {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// How long a spooler that is given up on may take to end before it is killed.
constexpr milliseconds kSpoolerGrace{1000};

// How often a spooler is looked at where the system cannot say when it ends.
constexpr milliseconds kSpoolerPollPause{20};

// How often a spooler at work is looked at for how far it has read into the job.
constexpr milliseconds kSpoolerProgressLook{100};

// How much of the end of what a spooler said is searched for its last line, and how much of that line is kept. The
// line's end is kept, where the reason stands, and it leaves room for the name of the kept job in an error report.
constexpr std::size_t kComplaintTail = 4096;
constexpr std::size_t kLongestComplaint = 120;

std::vector<std::string> spooler_command(const std::string& spooler, const JobTicket& ticket) {
  // The reports carry the printer's own control codes, so nothing may convert them on the way.
  std::vector<std::string> command{spooler, "-o", "raw", "-n", std::to_string(ticket.copies)};
  if (!ticket.queue.empty()) command.insert(command.end(), {"-d", ticket.queue});
  if (ticket.form != 0) command.insert(command.end(), {"-o", "form=" + std::to_string(ticket.form)});
  if (!ticket.banner.empty()) command.insert(command.end(), {"-o", "job-sheets=standard", "-t", ticket.banner});
  return command;
}

// A spooler at work on a job, with its messages kept off the screen. What it says on its standard error goes to a file
// of its own, which never fills up as a pipe would, and its last line is the reason given when it refuses the job. It
// has a process group of its own, so that ending it ends whatever it started.
class SpoolerRun {
 public:
  // It reads the job from the descriptor, which the name of the file could no longer be swapped under. Sharing it, we
  // see how far it has read.
  SpoolerRun(std::vector<std::string> command, const Descriptor& job) : name_(command.front()), job_(job) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    job.rewind();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, job.number(), STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    complaints_ = memfd_create("spooler complaints", MFD_CLOEXEC);
    posix_spawn_file_actions_adddup2(&actions, complaints_ >= 0 ? complaints_ : STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const int refusal = posix_spawnp(&pid_, arguments[0], &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (refusal != 0) {
      pid_ = 0;
      outcome_ = false;
      refusal_ = name_ + ": " + std::strerror(refusal);
      return;
    }
    ended_notice_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
  }

  SpoolerRun(const SpoolerRun&) = delete;
  SpoolerRun& operator=(const SpoolerRun&) = delete;

  ~SpoolerRun() {
    if (!outcome_ && pid_ > 0) {
      kill(-pid_, SIGTERM);
      if (!wait_for_end(kSpoolerGrace, Wait::kForItsEnd)) {
        kill(-pid_, SIGKILL);
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) continue;
      }
    }
    if (ended_notice_ >= 0) close(ended_notice_);
    if (complaints_ >= 0) close(complaints_);
  }

  // Whether it took the job, once it has ended; nothing if it has read no further into the job for `patience`. A
  // signal to go ends the wait with ToldToGo, and the spooler is ended with this.
  std::optional<bool> outcome_within(milliseconds patience) { return wait_for_end(patience, Wait::kForTheJob); }

  // The same, for a program that has been told to go: it waits `patience` at most, however far the spooler reads.
  std::optional<bool> last_word_within(milliseconds patience) { return wait_for_end(patience, Wait::kForItsEnd); }

  // What went wrong, once it has ended without taking the job.
  [[nodiscard]] const std::string& refusal() const { return refusal_; }

  [[nodiscard]] const std::string& name() const { return name_; }

 private:
  enum class Wait {
    kForItsEnd,  // and nothing else
    kForTheJob,  // for as long as it reads on, heeding a signal to go
  };

  std::optional<bool> wait_for_end(milliseconds patience, Wait wait) {
    auto deadline = steady_clock::now() + patience;
    const bool reading_counts = wait == Wait::kForTheJob;
    std::int64_t read_so_far = reading_counts ? job_.position() : 0;
    while (!outcome_) {
      if (reading_counts) check_told_to_go();
      int status = 0;
      const pid_t ended = waitpid(pid_, &status, WNOHANG);
      if (ended == pid_) {
        note_end(status);
        continue;
      }
      if (ended < 0 && errno != EINTR) {
        outcome_ = false;
        refusal_ = name_ + ": " + std::strerror(errno);
        continue;
      }
      if (reading_counts && job_.position() > read_so_far) {
        read_so_far = job_.position();
        deadline = steady_clock::now() + patience;
      }
      const auto left = std::chrono::ceil<milliseconds>(deadline - steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      await_end(reading_counts ? std::min(left, kSpoolerProgressLook) : left);
    }
    return outcome_;
  }

  void note_end(int status) {
    outcome_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (WIFEXITED(status) && !*outcome_) {
      refusal_ = last_complaint();
      if (refusal_.empty())
        refusal_ = name_ + " refused the job with exit status " + std::to_string(WEXITSTATUS(status));
    } else if (WIFSIGNALED(status)) {
      refusal_ = name_ + " was ended by signal " + std::to_string(WTERMSIG(status));
    }
  }

  // Its last line on standard error that is not blank, with its control bytes escaped, as the operator will read it.
  [[nodiscard]] std::string last_complaint() const {
    struct stat status {};
    if (complaints_ < 0 || fstat(complaints_, &status) != 0) return "";
    const auto start = std::max<off_t>(0, status.st_size - static_cast<off_t>(kComplaintTail));
    std::string said(static_cast<std::size_t>(status.st_size - start), '\0');
    const ssize_t count = pread(complaints_, said.data(), said.size(), start);
    said.resize(count > 0 ? static_cast<std::size_t>(count) : 0);

    constexpr std::string_view kBlank = " \t\r\n\v\f";
    const std::size_t end = said.find_last_not_of(kBlank);
    if (end == std::string::npos) return "";
    const std::size_t line_start = said.find_last_of('\n', end) + 1;  // 0 when it is the first
    const std::size_t begin = said.find_first_not_of(kBlank, line_start);
    std::string line = controls_escaped(std::string_view(said).substr(begin, end + 1 - begin));
    if (line.size() <= kLongestComplaint) return line;
    constexpr std::string_view kCutMark = "...";
    return std::string(kCutMark) + line.substr(line.size() - kLongestComplaint + kCutMark.size());
  }

  void await_end(milliseconds left) const {
    if (ended_notice_ < 0) return std::this_thread::sleep_for(std::min(left, kSpoolerPollPause));
    pollfd notice{.fd = ended_notice_, .events = POLLIN, .revents = 0};
    poll(&notice, 1, static_cast<int>(left.count()));
  }

  std::string name_;
  const Descriptor& job_;
  pid_t pid_ = 0;
  int ended_notice_ = -1;
  int complaints_ = -1;
  std::optional<bool> outcome_;
  std::string refusal_;
};

class JobSink : public Sink {
 public:
  JobSink(Descriptor job, std::vector<std::string> command, milliseconds patience)
      : job_(std::move(job)), command_(std::move(command)), patience_(patience) {}

  std::size_t write(std::string_view bytes) override {
    empty_ = false;
    return on_the_printer([&] { return job_.write_some(bytes); });
  }

  // A retry after a spooler that has not finished waits for the same one again, so that no job goes out twice.
  void close(Durability durability) override {
    if (!spooler_ && !empty_) {
      on_the_printer([&] {
        if (durability == Durability::kOnDisk) job_.sync();
      });
      // A signal that came during the last write or the sync is heard here, before any spooler has the job.
      check_told_to_go();
      spooler_.emplace(command_, job_);
    }
    if (spooler_) {
      const std::optional<bool> accepted = spooler_->outcome_within(patience_);
      if (!accepted) throw kept(Error::kPrinterTimeout, spooler_->name() + " has stopped reading the job");
      const std::string refusal = spooler_->refusal();
      spooler_.reset();
      if (!*accepted) throw kept(Error::kPrinterFault, refusal);
    }
    let_go_of_the_job();
  }

  // A program that is told to go hands no job over: nobody would be left to hear whether the spooler took it. A spooler
  // that has the job already may have passed it to the queue, so it is given the time that a printer has for the last
  // lines of a cut printout to say whether it took it; a job taken goes from the books, as after any close. What no
  // spooler took stays in the books, under the name that a printer message may have given it already, and a spooler
  // still at work on it is ended as the sink goes.
  void close_cut_off(std::string_view unsent, std::string_view /*last_lines*/) override {
    if (spooler_) {
      if (spooler_->last_word_within(std::min(patience_, kCutOffPatience)) == true) let_go_of_the_job();
      return;
    }
    while (!unsent.empty()) unsent.remove_prefix(write(unsent));
    if (empty_) close(Durability::kCached);
  }

 private:
  // Once no spooler is to have it, or one has taken it.
  void let_go_of_the_job() {
    const std::string path = job_.path();
    on_the_printer([&] { job_.close(); });
    remove_file(path);
  }

  // The name alone, so that the line which shows it has room for the reason as well.
  [[nodiscard]] Failure kept(Error error, const std::string& what_happened) const {
    const std::string name = std::filesystem::path(job_.path()).filename();
    return Failure(error, "LPT1:", what_happened + "; kept as " + name);
  }

  Descriptor job_;
  std::vector<std::string> command_;
  milliseconds patience_;
  bool empty_ = true;
  std::optional<SpoolerRun> spooler_;
};

}  // namespace

std::unique_ptr<Sink> open_spooled_job(Descriptor job, const std::string& spooler, const JobTicket& ticket,
                                       milliseconds patience) {
  return std::make_unique<JobSink>(std::move(job), spooler_command(spooler, ticket), patience);
}

}  // namespace kavlo
