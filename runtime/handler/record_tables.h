#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/handler/database.h"
#include "runtime/handler/file_definition.h"
#include "runtime/handler/request_block.h"

namespace kavlo {

enum class Direction { kForward, kBackward };

// A record as found in a key's table. The views last until the tables are used again.
struct StoredRecord {
  std::string_view key;
  RecordNumber number;
  std::string_view record;
};

// How one data file is laid out in SQLite. Each key has a table with a copy of every record, so that reading in any
// key's order walks a single tree. A table is ordered by "entry": the key's bytes, then the record's number. Every row
// has a checksum, which turns overwritten bytes into an error instead of a wrong total.
//
// The caller begins and ends the transactions.
class RecordTables {
 public:
  static void create(Database& database, const FileDefinition& definition);

  // Takes the write lock of the file that is `schema` for the transaction that the database is in, changing nothing.
  static void lock_for_writing(Database& database, const std::string& schema);

  // Error 54 unless `schema` holds a file of this definition. The database and the definition must outlive the tables.
  RecordTables(Database& database, const std::string& schema, const FileDefinition& definition);

  // The first record from (key, number) on, or the last one before it.
  std::optional<StoredRecord> seek(int key_number, Direction direction, std::string_view key, RecordNumber number);

  // Whether `step` can go on, in this order, from the record last found.
  [[nodiscard]] bool walking(int key_number, Direction direction) const;
  std::optional<StoredRecord> step();
  void stop_walking() noexcept;

  void insert(RecordNumber number, std::string_view record);
  void replace(RecordNumber number, std::string_view old_record, std::string_view record);
  void erase(RecordNumber number, std::string_view record);

  // The numbers taken count as given only once they are saved, just before the commit.
  RecordNumber take_number();
  void save_numbers();
  void forget_numbers() noexcept { last_number_.reset(); }

 private:
  struct KeyTable {
    Statement forward;
    Statement backward;
    Statement insert;
    Statement erase;
  };

  const FileDefinition& definition_;
  Statement read_header_;
  Statement write_header_;
  std::vector<KeyTable> tables_;
  std::optional<RecordNumber> last_number_;

  Statement* walk_ = nullptr;
  Direction direction_ = Direction::kForward;
  std::string bound_;       // where the walk began
  std::string last_entry_;  // where it stands
};

}  // namespace kavlo
