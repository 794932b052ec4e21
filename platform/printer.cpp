#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/error.h"

namespace kavlo {
namespace {

template <typename Operation>
auto on_the_printer(Operation operation) {
  try {
    return operation();
  } catch (const Failure& failure) {
    const Error number = failure.number == Error::kDiskFull ? Error::kOutOfPaper : Error::kPrinterFault;
    throw Failure(number, "LPT1:", failure.file_name + ": " + failure.what());
  }
}

std::vector<std::string> spooler_command(const std::string& spooler, const JobTicket& ticket) {
  // The reports carry the printer's own control codes, so nothing may convert them on the way.
  std::vector<std::string> command{spooler, "-o", "raw", "-n", std::to_string(ticket.copies)};
  if (!ticket.queue.empty()) command.insert(command.end(), {"-d", ticket.queue});
  if (ticket.form != 0) command.insert(command.end(), {"-o", "form=" + std::to_string(ticket.form)});
  if (!ticket.banner.empty()) command.insert(command.end(), {"-o", "job-sheets=standard", "-t", ticket.banner});
  return command;
}

// Runs a program on a file, with its messages kept off the screen, and tells whether it succeeded. It reads the file
// from the descriptor, which the name of the file could no longer be swapped under.
bool run_on_file(std::vector<std::string> command, const Descriptor& input) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  input.rewind();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input.number(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int refusal = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (refusal != 0) return false;

  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class FileSink : public Sink {
 public:
  explicit FileSink(Descriptor file) : file_(std::move(file)) {}

  std::size_t write(std::string_view bytes) override { return file_.write_some(bytes); }

  void close(Durability durability) override {
    if (durability == Durability::kOnDisk) file_.sync();
    file_.close();
  }

 protected:
  [[nodiscard]] const Descriptor& file() const { return file_; }

 private:
  Descriptor file_;
};

class PortSink : public FileSink {
 public:
  using FileSink::FileSink;

  std::size_t write(std::string_view bytes) override {
    return on_the_printer([&] { return FileSink::write(bytes); });
  }

  void close(Durability durability) override {
    on_the_printer([&] { FileSink::close(durability); });
  }
};

class JobSink : public PortSink {
 public:
  JobSink(Descriptor file, std::vector<std::string> command)
      : PortSink(std::move(file)), command_(std::move(command)) {}

  std::size_t write(std::string_view bytes) override {
    empty_ = false;
    return PortSink::write(bytes);
  }

  void close(Durability durability) override {
    const std::string path = file().path();
    if (!empty_) {
      on_the_printer([&] {
        if (durability == Durability::kOnDisk) file().sync();
      });
      if (!run_on_file(command_, file())) {
        throw Failure(Error::kPrinterFault, "LPT1:", "The spooler refused the job. It is kept as " + path);
      }
    }
    PortSink::close(Durability::kCached);
    remove_file(path);
  }

 private:
  std::vector<std::string> command_;
  bool empty_ = true;
};

}  // namespace

std::unique_ptr<Sink> SystemPrinter::open_port(const std::string& path, Port port) {
  // A link planted in the books is no fault of the printer that a retry could mend.
  if (port == Port::kBooksFile) return std::make_unique<PortSink>(Descriptor::open_own(path, Writing::kAppending));
  return on_the_printer([&] { return std::make_unique<PortSink>(Descriptor(path, O_WRONLY | O_CREAT | O_APPEND)); });
}

std::unique_ptr<Sink> SystemPrinter::open_job(const std::string& prefix, const JobTicket& ticket) {
  return on_the_printer(
      [&] { return std::make_unique<JobSink>(Descriptor::create_unique(prefix), spooler_command(spooler_, ticket)); });
}

std::unique_ptr<Sink> open_report_file(const std::string& path) {
  return std::make_unique<FileSink>(Descriptor::open_own(path, Writing::kAfresh));
}

}  // namespace kavlo
