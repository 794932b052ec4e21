/*
 * Turns seeks, steps and record changes on one data file into SQLite statements that the
 * constructor sets up once. seek starts one of a key table's two SELECTs and step reads on from
 * it, testing each row before giving it out; walk_ marks the SELECT in use and is null while there
 * is none. A change first ends the walk, then goes through all the key tables, so that they hold
 * the same records.
 */
#include "runtime/handler/record_tables.h"

#include <cstring>
#include <utility>

#include "platform/error.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

constexpr std::size_t kNumberSize = 6;

std::string table_name(std::size_t key_number) { return "key" + std::to_string(key_number); }

// The number goes in with its high byte first, so that equal keys sort in the order of adding.
std::string entry_of(std::string key, RecordNumber number) {
  // Number 258 after the key "AB" gives the bytes 41 42 00 00 00 00 01 02. Only the low six bytes
  // go in, so a number must lie from 0 to below 2 to the 48th for number_in to give it back.
  for (std::size_t byte = kNumberSize; byte-- > 0;) key += static_cast<char>(number >> (8 * byte));
  return key;
}

RecordNumber number_in(std::string_view entry) {
  RecordNumber number = 0;
  for (const char byte : entry.substr(entry.size() - kNumberSize)) {
    // Where char is signed, a byte from 0x80 up would set all the higher bits without the cast.
    // The bytes 01 80 give 1 * 256 + 128 = 384.
    number = number << 8 | static_cast<unsigned char>(byte);
  }
  return number;
}

std::uint64_t mixed(std::uint64_t sum, std::string_view bytes) {
  const auto mix = [&sum](std::uint64_t word) {
    sum = (sum ^ word) * 0x9E3779B97F4A7C15;
    sum ^= sum >> 32;
  };
  for (std::uint64_t word = 0; bytes.size() >= sizeof word; bytes.remove_prefix(sizeof word)) {
    std::memcpy(&word, bytes.data(), sizeof word);
    mix(word);
  }
  for (const char byte : bytes) mix(static_cast<unsigned char>(byte));
  return sum;
}

std::int64_t checksum(std::string_view entry, std::string_view record) {
  // Starts from 1 because a sum of 0 would stay 0 through leading zero bytes. The entry is summed
  // too, so that a record under another one's key or number is noticed. The low 32 bits are kept
  // as a signed number.
  return static_cast<std::int32_t>(mixed(mixed(1, entry), record));
}

[[noreturn]] void damaged(const char* how) { throw Failure(Error::kFileDamaged, "", how); }

}  // namespace

void RecordTables::create(Database& database, const FileDefinition& definition) {
  // Runs its own transaction, so the database must not be in one already: SQLite refuses a BEGIN
  // within another.
  database.execute("BEGIN; CREATE TABLE header(definition BLOB, last_number INTEGER)");
  Statement(database, "INSERT INTO header VALUES (?, 0)").run(definition.to_block());
  for (std::size_t key = 0; key < definition.keys.size(); ++key) {
    database.execute(join("CREATE TABLE ", table_name(key),
                          "(entry BLOB PRIMARY KEY, checksum INTEGER, record BLOB) WITHOUT ROWID"));
  }
  database.execute("COMMIT");
}

void RecordTables::lock_for_writing(Database& database, const std::string& schema) {
  Statement(database, join("UPDATE ", schema, ".header SET last_number = last_number WHERE 0")).run();
}

RecordTables::RecordTables(Database& database, const std::string& schema, const FileDefinition& definition)
    : definition_(definition),
      read_header_(database, join("SELECT definition, last_number FROM ", schema, ".header")),
      write_header_(database, join("UPDATE ", schema, ".header SET last_number = ?")) {
  if (!read_header_.step() || read_header_.blob(0) != definition.to_block()) {
    damaged("Its .DAT and .IDX files do not belong together.");
  }
  read_header_.reset();

  for (std::size_t key = 0; key < definition.keys.size(); ++key) {
    const std::string table = join(schema, '.', table_name(key));
    const std::string select = "SELECT entry, checksum, record FROM " + table;
    // walk_ points into tables_, so the vector must not grow once a walk has begun. It is filled
    // here only.
    tables_.push_back({
        .forward = {database, select + " WHERE entry >= ? ORDER BY entry"},
        .backward = {database, select + " WHERE entry < ? ORDER BY entry DESC"},
        .insert = {database, join("INSERT OR REPLACE INTO ", table, " VALUES (?, ?, ?)")},
        .erase = {database, join("DELETE FROM ", table, " WHERE entry = ?")},
    });
  }
}

std::optional<StoredRecord> RecordTables::seek(int key_number, Direction direction, std::string_view key,
                                               RecordNumber number) {
  stop_walking();
  KeyTable& table = tables_.at(key_number);
  walk_ = direction == Direction::kForward ? &table.forward : &table.backward;
  direction_ = direction;
  bound_ = entry_of(std::string(key), number);
  // Stands in for a previous row when step tests the order of the first one. Forward, a row equal
  // to the bound is in order; backward, it is not.
  last_entry_ = bound_;
  walk_->start(bound_);
  return step();
}

bool RecordTables::walking(int key_number, Direction direction) const {
  const KeyTable& table = tables_.at(key_number);
  return walk_ == (direction == Direction::kForward ? &table.forward : &table.backward);
}

std::optional<StoredRecord> RecordTables::step() {
  if (!walk_->step()) {
    stop_walking();
    return std::nullopt;
  }
  const std::string_view entry = walk_->blob(0);
  const std::string_view record = walk_->blob(2);
  // The size is tested first, since a shorter entry would make the subtraction below wrap round.
  if (entry.size() < kNumberSize || std::cmp_not_equal(record.size(), definition_.record_length) ||
      walk_->integer(1) != checksum(entry, record)) {
    damaged("A record is not as it was written.");
  }
  if (direction_ == Direction::kForward ? entry < last_entry_ : entry >= last_entry_) {
    damaged("Its records are out of order.");
  }
  last_entry_ = entry;
  return StoredRecord{entry.substr(0, entry.size() - kNumberSize), number_in(entry), record};
}

void RecordTables::stop_walking() noexcept {
  if (walk_ != nullptr) std::exchange(walk_, nullptr)->reset();
}

void RecordTables::insert(RecordNumber number, std::string_view record) {
  stop_walking();
  for (int key = 0; key < std::ssize(tables_); ++key) {
    const std::string entry = entry_of(definition_.key_of(key, record), number);
    tables_[key].insert.run(entry, checksum(entry, record), record);
  }
}

// Where a key is unchanged, its row has the same entry and insert overwrites it, so only a changed
// key leaves a row to erase. The records must not be views from a walk, which ends here.
void RecordTables::replace(RecordNumber number, std::string_view old_record, std::string_view record) {
  stop_walking();
  for (int key = 0; key < std::ssize(tables_); ++key) {
    const std::string old_key = definition_.key_of(key, old_record);
    if (old_key != definition_.key_of(key, record)) tables_[key].erase.run(entry_of(old_key, number));
  }
  insert(number, record);
}

void RecordTables::erase(RecordNumber number, std::string_view record) {
  stop_walking();
  for (int key = 0; key < std::ssize(tables_); ++key) {
    tables_[key].erase.run(entry_of(definition_.key_of(key, record), number));
  }
}

RecordNumber RecordTables::take_number() {
  if (!last_number_) {
    read_header_.start();
    if (!read_header_.step()) damaged("Its header is missing.");
    last_number_ = read_header_.integer(1);
    read_header_.reset();
  }
  return ++*last_number_;
}

void RecordTables::save_numbers() {
  stop_walking();
  // Emptied as it is written, so that the next take_number reads the header again, with whatever
  // has been saved there since.
  if (last_number_) write_header_.run(*std::exchange(last_number_, std::nullopt));
}

}  // namespace kavlo
