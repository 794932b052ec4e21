#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/handler/record_tables.h"

namespace kavlo {

// Where a data file lies.
struct FileLocation {
  [[nodiscard]] std::string data_part() const { return folder + name + ".DAT"; }
  [[nodiscard]] std::string index_part() const { return folder + name + ".IDX"; }

  std::string folder;
  std::string name;
  bool is_work_file = false;  // one operator's scratch: written without journal or syncing
};

// One open data file and this program's position in it.
//
// Reads come in bursts that share one read lock; `end_burst` lets go of it. A write to a permanent file is a
// transaction of its own unless the file has joined a larger one. A work file's writes are part of the burst.
class OpenFile {
 public:
  static void create(const FileLocation& location, const FileDefinition& definition);

  // `waiting_for` gives what is done while this file waits for a lock.
  OpenFile(FileLocation location, FileDefinition definition,
           const std::function<LockWaiting(const OpenFile&)>& waiting_for);

  [[nodiscard]] const FileLocation& location() const { return location_; }
  [[nodiscard]] const FileDefinition& definition() const { return definition_; }

  // Any request but those that open, create and close files.
  Status perform(RequestBlock& block);

  void end_burst();
  void abandon_burst() noexcept;

  // From `join` to `leave`, requests go through a transaction's connection, where this file is `schema`.
  void join(Database& database, const std::string& schema);
  [[nodiscard]] bool joined() const { return joint_tables_ != nullptr; }
  void prepare_commit();
  void leave(bool committed) noexcept;

 private:
  struct Position {
    RecordNumber number = 0;  // 0 before the first read
    std::string record;       // as last read or rewritten
  };

  RecordTables& tables_for_reading();
  Status read_by_key(RequestBlock& block);
  Status read_end(RequestBlock& block, Direction direction);
  Status read_on(RequestBlock& block, Direction direction);
  Status read_again(RequestBlock& block);
  Status deliver(const std::optional<StoredRecord>& found, RequestBlock& block);
  Status tell_position(RequestBlock& block) const;

  Status write(const RequestBlock& block);
  Status change(RecordTables& tables, const RequestBlock& block);
  bool key_taken(RecordTables& tables, std::string_view record) const;

  FileLocation location_;
  FileDefinition definition_;
  Database database_;
  RecordTables own_tables_;
  std::unique_ptr<RecordTables> joint_tables_;
  Position position_;
  Position position_before_joining_;
};

}  // namespace kavlo
