#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace kavlo {

// How long a request waits for a lock that another workstation holds before it is error 68, and how often it looks
// again once the wait has lasted.
constexpr std::chrono::seconds kLockPatience{30};
constexpr std::chrono::milliseconds kLongWaitPause{20};

// What is done while a request waits for a lock that another workstation holds.
struct LockWaiting {
  // Called again and again, from inside SQLite, with what is waited for; it may take up to `pause` and must make no
  // request of this connection. What it throws ends the wait: the request fails with it. Without it, the wait sleeps.
  std::function<void(std::string_view held, std::chrono::milliseconds pause)> wait;

  // After the last `wait` of a wait, however it ended. It must not throw.
  std::function<void()> ended;
};

// A connection to an existing SQLite file. Every problem is a Failure; destroying it rolls back what is not committed.
class Database {
 public:
  // Waits up to 30 seconds for a lock, which is then error 68. `held` names what is waited for, until `await` says
  // otherwise.
  Database(const std::string& path, std::string held, LockWaiting waiting);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void attach(const std::string& path, const std::string& schema);
  void execute(const std::string& sql);
  [[nodiscard]] bool in_transaction() const;
  void roll_back() noexcept;

  // What the next waits are for, as the operator knows it.
  void await(std::string held) { held_ = std::move(held); }

 private:
  friend class Statement;

  static int on_busy(void* self, int attempts) noexcept;
  void end_wait() noexcept;
  void check(int result);

  std::string held_;
  LockWaiting waiting_;
  std::chrono::steady_clock::time_point waiting_since_;
  bool in_wait_ = false;
  std::exception_ptr given_up_;  // what ended a wait, to be thrown once SQLite has come back
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

// A prepared statement. It must not outlive its database.
class Statement {
 public:
  Statement(Database& database, const std::string& sql);

  // Starts the statement afresh on these values: blobs, which must stay as they are until it is reset, and integers.
  template <typename... Values>
  void start(const Values&... values) {
    reset();
    [[maybe_unused]] int index = 0;
    (bind(++index, values), ...);
  }

  // Runs a statement that gives no rows.
  template <typename... Values>
  void run(const Values&... values) {
    start(values...);
    while (step()) continue;
  }

  // Moves to the next row, if there is one. Its columns last until the statement moves again.
  [[nodiscard]] bool step();
  [[nodiscard]] std::string_view blob(int column) const;
  [[nodiscard]] std::int64_t integer(int column) const;

  void reset() noexcept;

 private:
  void bind(int index, std::string_view bytes);
  void bind(int index, std::int64_t number);

  Database& database_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

}  // namespace kavlo
