#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace kavlo {

// A connection to an existing SQLite file. Every problem is a Failure; destroying it rolls back what is not committed.
class Database {
 public:
  // Waits up to 30 seconds for a lock, and calls `while_waiting`, which must not throw, whenever it has to.
  Database(const std::string& path, std::function<void()> while_waiting);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void attach(const std::string& path, const std::string& schema);
  void execute(const std::string& sql);
  [[nodiscard]] bool in_transaction() const;
  void roll_back() noexcept;

 private:
  friend class Statement;

  static int on_busy(void* self, int attempts);
  void check(int result) const;

  std::function<void()> while_waiting_;
  std::chrono::steady_clock::time_point waiting_since_;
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
