#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/printer.h"
#include "report/picture.h"

namespace kavlo {

// The bytes of a report on their way to the printer or the report file. They go out in pieces, the last at `close`.
// A line longer than 154 characters goes on in the next.
//
// Once a failure has passed out of it, the output is closed and what had not gone out is dropped. After ToldToGo it
// stays open for `cut_off`.
class ReportOutput {
 public:
  // `before_wait` runs before anything that the printer could hold up. `on_printer_error` either throws, or comes back
  // to have the failed step repeated, which neither loses nor repeats a byte.
  ReportOutput(std::function<void()> before_wait, std::function<void(const Failure&)> on_printer_error);

  void open(const std::function<std::unique_ptr<Sink>()>& open_sink);

  // Closing a closed output does nothing.
  void close(Durability durability);

  // For a run that has been told to go: it ends as the sink ends a printout cut short (see Sink::close_cut_off), with
  // no retry on a printer error, and is closed whatever happens.
  void cut_off(std::string_view last_lines);

  // Without a line end, and with one.
  void print(std::string_view text);
  void print_line(std::string_view text = {});

  template <typename... Items>
  void print_using(std::string_view picture, const Items&... items) {
    filled_.clear();
    fill_picture(filled_, picture, {items...});
    print(filled_);
  }

  template <typename... Items>
  void print_line_using(std::string_view picture, const Items&... items) {
    print_using(picture, items...);
    print_line();
  }

  // Lines that hold one blank each; none for a count below 1.
  void blank_lines(int count);

  // Pads with blanks so that the next character stands in this column, on a new line if it is passed already.
  void tab(std::size_t column);

 private:
  void send_pending();
  void persist(const std::function<void()>& step);

  std::function<void()> before_wait_;
  std::function<void(const Failure&)> on_printer_error_;
  std::unique_ptr<Sink> sink_;
  std::string pending_;
  std::string filled_;
  std::size_t line_length_ = 0;
};

}  // namespace kavlo
