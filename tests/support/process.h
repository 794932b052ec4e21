#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/console_emulator.h"
#include "tests/support/office.h"

namespace kavlo {

using Environment = std::map<std::string, std::string>;

// Somebody other than the user who runs the tests, whom only root can become: a user, their own group and the others
// that they belong to.
struct Account {
  uid_t user;
  gid_t group;
  std::vector<gid_t> other_groups;
};

// Makes the calling process that account for good, and tells whether it could.
bool become(const Account& account);

// A real executable on an 80 x 25 pseudo-terminal of its own. It is killed if it outlives the test.
class Process {
 public:
  // Runs a command in the office's folder and with the office's printer. A name without a slash is one of ours.
  Process(const Office& office, Lines command, Environment environment = {});

  // Loads one of our programs with a chain block. The menus and the other siblings are scripts that note their names.
  // With an account, the program runs as that user.
  Process(const Office& office, const std::string& program, const ChainBlock& chain, Environment environment = {},
          std::optional<Account> account = std::nullopt);

  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  // Types keys such as "0012<Enter><F9>", each once the program has taken the one before and has gone to sleep.
  void type(std::string_view keys);

  // Sends bytes as a terminal sends them for a key, once the program has gone to sleep.
  void send(std::string_view bytes);

  // Waits for a text to appear on the screen, or for some other condition.
  [[nodiscard]] testing::AssertionResult shows(std::string_view text);
  [[nodiscard]] testing::AssertionResult wait_until(const std::function<bool()>& condition);

  // Waits until the program has slept a moment without stirring, or has ended, and tells whether it is still there.
  bool settle();

  // Waits for the end, and gives the exit status, or 128 plus the signal that ended it.
  int finish();

  // After `finish`: the sibling that was loaded, if any, and the block that it was handed.
  [[nodiscard]] std::string loaded() const;
  [[nodiscard]] ChainBlock chain() const;

  // After `finish`: the most memory that it used at once.
  [[nodiscard]] long peak_kilobytes() const { return usage_.ru_maxrss; }

  [[nodiscard]] std::string screen() const { return emulator_.screen(); }
  [[nodiscard]] bool private_mode(int mode) const { return emulator_.private_mode(mode); }
  [[nodiscard]] pid_t pid() const { return pid_; }

  void resize(int rows, int columns) const;
  void hang_up();

  // Whether the terminal echoes and takes whole lines again, as a shell expects.
  [[nodiscard]] bool terminal_restored() const;

 private:
  void spawn(const Office& office, Lines command, Environment environment, const std::optional<Account>& account);
  bool take_output();
  bool ended();

  std::string chain_file_;
  int master_ = -1;
  int slave_ = -1;
  termios original_mode_{};
  pid_t pid_ = 0;
  std::optional<int> status_;
  rusage usage_{};
  ConsoleEmulator emulator_;
};

}  // namespace kavlo
