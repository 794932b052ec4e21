#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "runtime/handler/open_file.h"
#include "runtime/handler/request_block.h"

namespace kavlo {

// The operator's code, for use in a file name. Error 64 if it could steer the path.
std::string operator_file_part(std::string_view oper_code);

// The keyed data files of one program. A file NAME is NAME.DAT, an SQLite database, and NAME.IDX, its definition.
//
// - Keys compare as unsigned bytes, and records with equal keys come in the order in which they were added.
// - A failed read leaves the buffer and the file's position as they were. The position survives a rewrite or delete of
//   its record, adds, and requests on other files.
// - A damaged file, a failed read or write and a lock not had in 30 seconds are Failures, never "not found". An open
//   that is given a definition counts a file of another record length or other keys as damaged.
// - A write to a permanent file is on disk when its request, or its transaction's commit, returns.
// - Reads hold a lock for some milliseconds beyond their request: call `release_locks` before waiting for anything.
// - A request that has to wait for another workstation's lock lets go of this program's other locks, and waits as
//   `on_lock_wait` says. Error 68 names the file that it waited for.
// - A work file is made by one program at a time, under a lock of its own in NAME.LOCK beside it, and the program that
//   made it opens what it made. Another program waits for that lock as for any other.
class FileHandler {
 public:
  FileHandler() = default;
  FileHandler(const FileHandler&) = delete;
  FileHandler& operator=(const FileHandler&) = delete;

  // `data_path` is put in front of every file name.
  void sign_on(std::string data_path, std::string oper_code);

  // What the program shows and asks while a request waits for a lock. Its `wait` is told the file's name.
  void on_lock_wait(LockWaiting waiting) { lock_waiting_ = std::move(waiting); }

  // Performs the block's request and sets its status.
  void lib_file_request(RequestBlock& block);

  // Error 64 for a name that is not a plain one.
  [[nodiscard]] FileLocation locate(std::string_view file_name) const;

  // Removes the two parts of a file, if it can.
  void delete_file(std::string_view file_name) const noexcept;

  void release_locks();
  void close_all();

  // Lets go of every lock without fail. Work files may lose their last writes.
  void abandon_locks() noexcept;

  // Groups the writes to these open files. See Transaction, which calls these.
  void begin_transaction(const std::vector<int>& handles);
  void commit_transaction();
  void end_transaction(bool committed = false) noexcept;

 private:
  Status perform(RequestBlock& block);
  Status open(RequestBlock& block);
  Status create(RequestBlock& block);
  void close(RequestBlock& block);
  void yield_to_writers(const OpenFile* waiting) noexcept;
  LockWaiting waiting_for_lock(const OpenFile* waiting);
  [[nodiscard]] std::string own_name(std::string_view file_name) const;
  [[nodiscard]] std::optional<Descriptor> take_work_file(const FileLocation& location);
  void wait_for_work_file(const std::string& name, const Descriptor& lock);

  std::string data_path_;
  std::string oper_code_;
  LockWaiting lock_waiting_;
  bool in_lock_wait_ = false;
  std::unique_ptr<Database> transaction_;  // declared before the files, whose statements must go first
  bool transaction_spoilt_ = false;
  std::string transaction_files_;  // the names of its files, for the operator
  std::map<int, std::unique_ptr<OpenFile>> files_;
  int last_handle_ = 0;
  std::chrono::steady_clock::time_point burst_ends_;
};

}  // namespace kavlo
