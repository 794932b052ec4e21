/*
 * Gathers printed text in a buffer, breaking long lines, and hands it to the sink once a finished
 * line brings the buffer to 65536 bytes, or at close. Opening, writing and closing all run through
 * persist, which repeats a step after a printer error for as long as the error handler comes back.
 * An open sink is what marks the output as open.
 */
#include "report/report_output.h"

#include <stdexcept>
#include <utility>

#include "platform/signals.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

constexpr std::size_t kLineWidth = 154;
constexpr std::size_t kPieceSize = 1 << 16;

}  // namespace

ReportOutput::ReportOutput(std::function<void()> before_wait, std::function<void(const Failure&)> on_printer_error)
    : before_wait_(std::move(before_wait)), on_printer_error_(std::move(on_printer_error)) {}

void ReportOutput::open(const std::function<std::unique_ptr<Sink>()>& open_sink) {
  persist([&] { sink_ = open_sink(); });
  line_length_ = 0;
}

void ReportOutput::close(Durability durability) {
  if (!sink_) return;
  send_pending();
  persist([&] { sink_->close(durability); });
  sink_.reset();
}

// Sink and pending bytes are taken out first, so the output is closed even if the sink throws.
void ReportOutput::cut_off(std::string_view last_lines) {
  if (!sink_) return;
  const std::unique_ptr<Sink> sink = std::move(sink_);
  sink->close_cut_off(std::exchange(pending_, {}), last_lines);
}

void ReportOutput::print(std::string_view text) {
  if (!sink_) throw std::logic_error("The report output is not open.");
  // A full line is broken only when another character follows: 154 characters and then a line feed
  // make one line, without an empty one behind it.
  while (!text.empty()) {
    // The installation's printer strings may hold line feeds of their own.
    if (text.front() == '\n' || line_length_ == kLineWidth) {
      pending_ += '\n';
      line_length_ = 0;
      if (text.front() == '\n') text.remove_prefix(1);
    }
    const std::string_view piece = text.substr(0, std::min(text.find('\n'), kLineWidth - line_length_));
    pending_ += piece;
    line_length_ += piece.size();
    text.remove_prefix(piece.size());
  }
}

void ReportOutput::print_line(std::string_view text) {
  print(text);
  pending_ += '\n';
  line_length_ = 0;
  if (pending_.size() >= kPieceSize) send_pending();
}

void ReportOutput::blank_lines(int count) {
  for (; count > 0; --count) print_line(" ");
}

// Columns count from 1: with 9 characters on the line, tab(10) adds nothing; with 10, it starts a
// new line and adds 9 blanks.
void ReportOutput::tab(std::size_t column) {
  if (line_length_ >= column) print_line();
  print(blanks(column - 1 - line_length_));
}

// Only the bytes the sink reports as written are erased. If the write throws, none are, and the
// retry offers the same ones.
void ReportOutput::send_pending() {
  while (!pending_.empty()) persist([this] { pending_.erase(0, sink_->write(pending_)); });
}

// An exception from the error handler leaves the retry loop and reaches the outer catches, which
// is how giving up closes the output.
void ReportOutput::persist(const std::function<void()>& step) {
  before_wait_();
  try {
    while (true) {
      try {
        return step();
      } catch (const Failure& failure) {
        if (!failure.is_printer_error()) throw;
        on_printer_error_(failure);
      }
    }
  } catch (const ToldToGo&) {
    throw;  // with the output as it stood, for the end of a printout cut short
  } catch (...) {
    sink_.reset();
    pending_.clear();
    throw;
  }
}

}  // namespace kavlo
