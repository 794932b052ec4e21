#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/platform.h"
#include "tests/support/office.h"

namespace kavlo {

// Runs a whole program in-process on the office's real books, with a scripted keyboard and a screen to read.
//
// The program and the test take turns: `start` and `type` come back when the program waits for a key or has ended.
// Meanwhile the test can look at the screen, or act as another workstation.
class Workstation {
 public:
  explicit Workstation(const Office& office);
  Workstation(const Workstation&) = delete;
  Workstation& operator=(const Workstation&) = delete;
  ~Workstation();

  // Loads a program with `chain` and `settings` as they now are. One that is still running loses its terminal.
  template <typename TheProgram>
  void start() {
    start([](const Platform& platform) { return TheProgram(platform).run(); });
  }
  void start(std::function<int(const Platform&)> program);

  // Types keys such as "0012<Enter><F9>", each when the program waits for one. Typing at a program that has ended fails
  // the test.
  void type(std::string_view keys);
  void press(Key key);

  // Has keys waiting at the program's nth look at the keyboard while it is busy, counted from 1.
  void type_at_poll(int poll, std::string_view keys);

  // Does something at that moment instead, such as another workstation's write.
  void at_poll(int poll, std::function<void()> action);

  // Lets time go by without a key.
  void pass_time(std::chrono::milliseconds time);

  // The printer takes this many more bytes and then fails with `error`, until it is repaired.
  void break_printer(std::size_t bytes_accepted, Error error = Error::kOutOfPaper);
  void repair_printer();

  // The screen in UTF-8, without trailing blanks.
  [[nodiscard]] std::string row(int number) const;
  [[nodiscard]] std::string screen() const;
  [[nodiscard]] testing::AssertionResult shows(std::string_view text) const;
  [[nodiscard]] const ScreenImage& image() const;
  [[nodiscard]] int beeps() const;
  [[nodiscard]] const std::string& last_message() const;

  // Whether the program waits for a key; the program that it loaded, if any; and otherwise its exit status.
  [[nodiscard]] bool waiting() const;
  [[nodiscard]] const std::string& loaded() const;
  [[nodiscard]] std::optional<int> exit_status() const;

  // The block that the program is started with and, once it has loaded another, the one that it handed over.
  ChainBlock chain;

  // Packed into the block at the start. Without them, the block's own text is used.
  std::optional<SharedSettings> settings = Office::standard_settings();

  Installation installation;
  std::chrono::milliseconds printer_patience = kPrinterPatience;
  DateTime now{2026, 12, 26, 10, 30, 0};
  std::set<std::string> missing_programs;

 private:
  class Machine;
  std::unique_ptr<Machine> machine_;
};

}  // namespace kavlo
