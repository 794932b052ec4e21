#include "runtime/handler/database.h"

#include <sqlite3.h>

#include <filesystem>
#include <thread>
#include <utility>

#include "platform/error.h"

namespace kavlo {
namespace {

// A lock that another workstation holds for a moment is had at once; one held longer is tried for less often.
constexpr std::chrono::milliseconds kShortWait{100};
constexpr std::chrono::milliseconds kShortWaitPause{2};

// An absolute path cannot be mistaken for one of SQLite's special names. With the folder's links resolved, SQLite can
// be told to follow none: others who may write to the folder could have planted one under the file's own name.
std::string absolute(const std::string& path) {
  const std::filesystem::path whole = std::filesystem::absolute(path);
  std::error_code unresolved;
  const std::filesystem::path folder = std::filesystem::canonical(whole.parent_path(), unresolved);
  return unresolved ? whole : folder / whole.filename();
}

Error error_for(int result, int system_error) {
  switch (result & 0xFF) {
    case SQLITE_BUSY:
      return Error::kFileBusy;
    case SQLITE_FULL:
      return Error::kDiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return Error::kPermissionDenied;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
      return Failure::from_errno(system_error, "").number;
    case SQLITE_NOMEM:
    case SQLITE_MISUSE:
      return Error::kInternal;
    default:
      // Our statements are fixed, so whatever else is wrong is wrong with the file.
      return Error::kFileDamaged;
  }
}

}  // namespace

Database::Database(const std::string& path, std::string held, LockWaiting waiting)
    : held_(std::move(held)), waiting_(std::move(waiting)), connection_(nullptr, sqlite3_close_v2) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(absolute(path).c_str(), &opened,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
  connection_.reset(opened);
  std::error_code unlooked;
  if (result == SQLITE_CANTOPEN && std::filesystem::is_symlink(path, unlooked)) {
    throw Failure(Error::kPermissionDenied, "", "It is a symbolic link, which is never followed.");
  }
  check(result);
  sqlite3_busy_handler(opened, on_busy, this);
  execute("PRAGMA cell_size_check = ON");
}

void Database::attach(const std::string& path, const std::string& schema) {
  Statement(*this, "ATTACH CAST(? AS TEXT) AS " + schema).run(absolute(path));
}

void Database::execute(const std::string& sql) {
  check(sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

bool Database::in_transaction() const { return sqlite3_get_autocommit(connection_.get()) == 0; }

void Database::roll_back() noexcept {
  if (in_transaction()) sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  end_wait();
}

// SQLite calls this, and nothing may be thrown through it: what ends the wait is kept until SQLite has come back.
int Database::on_busy(void* self, int attempts) noexcept {
  Database& database = *static_cast<Database*>(self);
  const auto now = std::chrono::steady_clock::now();
  if (attempts == 0 && !database.in_wait_) database.waiting_since_ = now;
  database.in_wait_ = true;
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - database.waiting_since_);
  if (waited >= kLockPatience) return 0;
  const std::chrono::milliseconds pause = waited < kShortWait ? kShortWaitPause : kLongWaitPause;
  try {
    if (database.waiting_.wait) {
      database.waiting_.wait(database.held_, pause);
    } else {
      std::this_thread::sleep_for(pause);
    }
    return 1;
  } catch (...) {
    database.given_up_ = std::current_exception();
    return 0;
  }
}

void Database::end_wait() noexcept {
  if (!std::exchange(in_wait_, false)) return;
  if (waiting_.ended) waiting_.ended();
}

void Database::check(int result) {
  const bool waited = in_wait_;
  end_wait();
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  if (given_up_) std::rethrow_exception(std::exchange(given_up_, nullptr));
  if ((result & 0xFF) == SQLITE_BUSY) {
    throw Failure(Error::kFileBusy, "", waited ? "It was not let go of within 30 seconds." : "");
  }
  throw Failure(error_for(result, sqlite3_system_errno(connection_.get())), "", sqlite3_errmsg(connection_.get()));
}

Statement::Statement(Database& database, const std::string& sql)
    : database_(database), statement_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* prepared = nullptr;
  database.check(sqlite3_prepare_v2(database.connection_.get(), sql.c_str(), -1, &prepared, nullptr));
  statement_.reset(prepared);
}

bool Statement::step() {
  const int result = sqlite3_step(statement_.get());
  database_.check(result);
  return result == SQLITE_ROW;
}

std::string_view Statement::blob(int column) const {
  const void* bytes = sqlite3_column_blob(statement_.get(), column);
  return {static_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

void Statement::reset() noexcept { sqlite3_reset(statement_.get()); }

void Statement::bind(int index, std::string_view bytes) {
  // A null pointer would bind NULL, not an empty blob.
  const char* data = bytes.empty() ? "" : bytes.data();
  database_.check(sqlite3_bind_blob(statement_.get(), index, data, static_cast<int>(bytes.size()), SQLITE_STATIC));
}

void Statement::bind(int index, std::int64_t number) {
  database_.check(sqlite3_bind_int64(statement_.get(), index, number));
}

}  // namespace kavlo
