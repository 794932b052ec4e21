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

  void close_cut_off(std::string_view /*unsent*/, std::string_view /*last_lines*/) override {}

 private:
  static Descriptor start_draft(const std::string& path) {
    // The report file is refused where writing into it would be, with what it holds untouched, and its permissions
    // pass to the next report.
    const Descriptor current = Descriptor::open_own(path, Writing::kInPlace);
    Descriptor draft = Descriptor::create_unique(path + ".new", MadeIn::kTheBooks);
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
  PortSink(Descriptor port, Port port_kind, milliseconds patience)
      : port_(std::move(port)), on_paper_(port_kind == Port::kNamed), patience_(patience) {}

  std::size_t write(std::string_view bytes) override {
    const std::size_t written =
        on_the_printer([&] { return port_.write_within(bytes, patience_, WhenToldToGo::kStop); });
    if (written == 0) throw Failure(Error::kPrinterTimeout, "LPT1:", port_.path() + ": It has stopped taking output");
    note_sent(bytes.substr(0, written));
    return written;
  }

  // The next printout on the same printer begins on a page of its own, and not in the middle of this one's line.
  void close_cut_off(std::string_view unsent, std::string_view last_lines) override {
    if (!on_paper_) return Sink::close_cut_off(unsent, last_lines);
    if (anything_sent_) {
      std::string ending(mid_line_ ? unsent.substr(0, unsent.find('\n')) : "");
      if (mid_line_) ending += '\n';
      ending += last_lines;
      const milliseconds patience = std::min(patience_, kCutOffPatience);
      for (std::string_view rest = ending; !rest.empty();) {
        const std::size_t written =
            on_the_printer([&] { return port_.write_within(rest, patience, WhenToldToGo::kGoOn); });
        if (written == 0) break;
        rest.remove_prefix(written);
      }
    }
    close(Durability::kCached);
  }

  void close(Durability durability) override {
    on_the_printer([&] {
      if (durability == Durability::kOnDisk) port_.sync();
      port_.close();
    });
  }

  // Two printouts that share the file or device would come out shuffled together, a piece of each in turn.
  bool take_printer() override {
    return on_the_printer([&] { return take_alone(port_); });
  }

 private:
  void note_sent(std::string_view sent) {
    anything_sent_ = true;
    mid_line_ = sent.back() != '\n';
  }

  Descriptor port_;
  bool on_paper_;
  milliseconds patience_;
  bool anything_sent_ = false;
  bool mid_line_ = false;
};

}  // namespace

void Sink::close_cut_off(std::string_view unsent, std::string_view /*last_lines*/) {
  while (!unsent.empty()) unsent.remove_prefix(write(unsent));
  close(Durability::kCached);
}

std::unique_ptr<Sink> SystemPrinter::open_port(const std::string& path, Port port) {
  // A link planted in the books is no fault of the printer that a retry could mend.
  if (port == Port::kBooksFile) {
    return std::make_unique<PortSink>(Descriptor::open_own(path, Writing::kAppending), port, patience_);
  }

  std::optional<Descriptor> opened =
      on_the_printer([&] { return Descriptor::open_within(path, O_WRONLY | O_CREAT | O_APPEND, patience_); });
  if (!opened) throw Failure(Error::kPrinterTimeout, "LPT1:", path + ": Nothing takes output from it");
  return std::make_unique<PortSink>(std::move(*opened), port, patience_);
}

std::unique_ptr<Sink> SystemPrinter::open_job(const std::string& prefix, const JobTicket& ticket) {
  return on_the_printer([&] {
    return open_spooled_job(Descriptor::create_unique(prefix, MadeIn::kTheBooks), spooler_, ticket, patience_);
  });
}

std::unique_ptr<Sink> open_report_file(const std::string& path) { return std::make_unique<ReportFileSink>(path); }

}  // namespace kavlo
