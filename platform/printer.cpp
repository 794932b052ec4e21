#include "platform/printer.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <type_traits>

#include "platform/error.h"
#include "platform/spooler.h"

namespace kavlo {
namespace {

using std::chrono::milliseconds;

// The report is written under a name of its own, and takes the report file's name only at the close. So a viewer that
// has the last report open, in another window of the same operator, goes on showing that one, and a run that fails
// leaves the last report as it was.
class ReportFileSink : public Sink {
 public:
  explicit ReportFileSink(std::string path) : path_(std::move(path)), draft_(start_draft(path_)) {}
  ReportFileSink(const ReportFileSink&) = delete;
  ReportFileSink& operator=(const ReportFileSink&) = delete;
  ~ReportFileSink() override {
    if (!placed_) remove_file(draft_.path());
  }

  std::size_t write(std::string_view bytes) override {
    return as_report_file([&] { return draft_.write_some(bytes); });
  }

  void close(Durability durability) override {
    as_report_file([&] {
      if (durability == Durability::kOnDisk) draft_.sync();
      draft_.close();
    });
    if (std::rename(draft_.path().c_str(), path_.c_str()) != 0) throw Failure::from_errno(errno, path_);
    placed_ = true;
    if (durability == Durability::kOnDisk) {
      const std::string folder = std::filesystem::path(path_).parent_path();
      Descriptor(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY).sync();
    }
  }

  bool keeps_an_unfinished_run() const override { return false; }

 private:
  static Descriptor start_draft(const std::string& path) {
    // The report file is refused where writing into it would be, with what it holds untouched, and its permissions
    // pass to the next report.
    const Descriptor current = Descriptor::open_own(path, Writing::kInPlace);
    Descriptor draft = Descriptor::create_unique(path + ".new");
    struct stat status {};
    if (fstat(current.number(), &status) == 0) fchmod(draft.number(), status.st_mode & 07777);
    return draft;
  }

  // The operator knows the report file, and not the draft.
  template <typename Step>
  std::invoke_result_t<Step> as_report_file(Step step) const {
    try {
      return step();
    } catch (Failure& failure) {
      failure.file_name = path_;
      throw;
    }
  }

  std::string path_;
  Descriptor draft_;
  bool placed_ = false;
};

// Waits for a printer that is slow, but not for ever for one that takes nothing.
class PortSink : public Sink {
 public:
  PortSink(Descriptor port, milliseconds patience) : port_(std::move(port)), patience_(patience) {}

  std::size_t write(std::string_view bytes) override {
    const std::size_t written = on_the_printer([&] { return port_.write_within(bytes, patience_); });
    if (written == 0) throw Failure(Error::kPrinterTimeout, "LPT1:", port_.path() + ": It has stopped taking output");
    return written;
  }

  void close(Durability durability) override {
    on_the_printer([&] {
      if (durability == Durability::kOnDisk) port_.sync();
      port_.close();
    });
  }

  // Two printouts that share the file or device would come out shuffled together, a piece of each in turn.
  bool take_printer() override { return take_alone(port_); }

 private:
  Descriptor port_;
  milliseconds patience_;
};

}  // namespace

std::unique_ptr<Sink> SystemPrinter::open_port(const std::string& path, Port port) {
  // A link planted in the books is no fault of the printer that a retry could mend.
  if (port == Port::kBooksFile) {
    return std::make_unique<PortSink>(Descriptor::open_own(path, Writing::kAppending), patience_);
  }

  std::optional<Descriptor> opened =
      on_the_printer([&] { return Descriptor::open_within(path, O_WRONLY | O_CREAT | O_APPEND, patience_); });
  if (!opened) throw Failure(Error::kPrinterTimeout, "LPT1:", path + ": Nothing takes output from it");
  return std::make_unique<PortSink>(std::move(*opened), patience_);
}

std::unique_ptr<Sink> SystemPrinter::open_job(const std::string& prefix, const JobTicket& ticket) {
  return on_the_printer([&] {
    return open_spooled_job(Descriptor::create_unique(prefix), spooler_, ticket, patience_);
  });
}

std::unique_ptr<Sink> open_report_file(const std::string& path) { return std::make_unique<ReportFileSink>(path); }

}  // namespace kavlo
