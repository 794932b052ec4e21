/*
 * Turns a request block into seeks, walks and writes on the tables of one data file, and keeps the
 * program's position in it. Reads find a record and hand it to `deliver`, which on success copies
 * it into both the position and the block. Updates and deletes go back to that remembered copy to
 * find their record and to notice that someone else has changed it. Outside a joint transaction,
 * reads run in a burst on the file's own connection; a write to a permanent file ends the burst
 * and commits by itself. Between `join` and `leave`, the same methods work on the joint tables
 * instead.
 */
#include "runtime/handler/open_file.h"

#include <fcntl.h>

#include "platform/error.h"
#include "platform/files.h"

namespace kavlo {
namespace {

// Anything less than EXTRA could lose a commit in a power cut.
std::string pragmas_for(const FileLocation& location, const std::string& schema) {
  return location.is_work_file ? "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF"
                               : "PRAGMA " + schema + ".synchronous = EXTRA";
}

// One byte for the key number, then the key: key 1 with "AB" gives the bytes 01 41 42.
// `read_again` takes it apart in the same way.
void set_current_key(RequestBlock& block, std::string_view key) {
  block.current_key.assign(1, static_cast<char>(block.key_number)).append(key);
}

}  // namespace

void OpenFile::create(const FileLocation& location, const FileDefinition& definition) {
  // The index part goes first and comes last, so that a half-made file does not exist.
  remove_file(location.index_part());
  remove_file(location.data_part());
  // SQLite would take a journal left by the old database for one of the new, and play it back into
  // it.
  remove_file(location.data_part() + "-journal");
  Descriptor(location.data_part(), O_WRONLY | O_CREAT | O_EXCL, MadeIn::kTheBooks).close();

  Database database(location.data_part(), location.name, {});
  database.execute(pragmas_for(location, "main"));
  RecordTables::create(database, definition);
  replace_file(location.index_part(), definition.to_block(),
               location.is_work_file ? Durability::kCached : Durability::kOnDisk, MadeIn::kTheBooks);
}

// The order in which the members are declared matters: the connection is made from the location,
// and the tables from the connection and the definition. `waiting_for` is handed an object still
// under construction, so it may keep its address but not use it yet.
OpenFile::OpenFile(FileLocation location, FileDefinition definition,
                   const std::function<LockWaiting(const OpenFile&)>& waiting_for)
    : location_(std::move(location)),
      definition_(std::move(definition)),
      database_(location_.data_part(), location_.name, waiting_for(*this)),
      own_tables_(database_, "main", definition_) {
  database_.execute(pragmas_for(location_, "main"));
}

Status OpenFile::perform(RequestBlock& block) {
  if (block.key_number >= std::ssize(definition_.keys)) {
    throw Failure(Error::kBadDictionaryEntry, "", "The file has no key " + std::to_string(block.key_number) + '.');
  }
  switch (block.request_code) {
    case Request::kRead:
    case Request::kStart:
      return read_by_key(block);
    case Request::kFirst:
      return read_end(block, Direction::kForward);
    case Request::kLast:
      return read_end(block, Direction::kBackward);
    case Request::kNext:
      return read_on(block, Direction::kForward);
    case Request::kPrev:
      return read_on(block, Direction::kBackward);
    case Request::kSetPos:
      return read_again(block);
    case Request::kGetPos:
      return tell_position(block);
    case Request::kCurKey:
      set_current_key(block, definition_.key_of(block.key_number, *block.buffer));
      return Status::kDone;
    case Request::kSearchKey:
      block.search_key =
          static_cast<char>(block.key_number) + definition_.typed_key_of(block.key_number, *block.buffer);
      return Status::kDone;
    default:
      return write(block);
  }
}

RecordTables& OpenFile::tables_for_reading() {
  if (joined()) return *joint_tables_;
  // A plain BEGIN takes no lock until the first read; SQLite then holds the read lock until the
  // transaction ends, which makes the burst.
  if (!database_.in_transaction()) database_.execute("BEGIN");
  return own_tables_;
}

Status OpenFile::read_by_key(RequestBlock& block) {
  const std::string key = definition_.key_of(block.key_number, *block.buffer);
  std::optional<StoredRecord> found = tables_for_reading().seek(block.key_number, Direction::kForward, key, 0);
  // The seek gives the nearest key from the wanted one onwards. With keys "B" and "D" in the file
  // and "C" asked for, kStart delivers "D" and kRead finds nothing.
  if (found && block.request_code == Request::kRead && found->key != key) found.reset();
  return deliver(found, block);
}

Status OpenFile::read_end(RequestBlock& block, Direction direction) {
  const std::size_t key_length = definition_.key_of(block.key_number, *block.buffer).size();
  // Both bounds lie outside all keys. For a key of 3 bytes, backward starts from four FF bytes,
  // since a key of three FF bytes would otherwise equal the bound.
  const std::string beyond =
      direction == Direction::kForward ? std::string(key_length, '\0') : std::string(key_length + 1, '\xFF');
  return deliver(tables_for_reading().seek(block.key_number, direction, beyond, 0), block);
}

Status OpenFile::read_on(RequestBlock& block, Direction direction) {
  if (position_.number == 0) return read_end(block, direction);
  RecordTables& tables = tables_for_reading();
  if (tables.walking(block.key_number, direction)) return deliver(tables.step(), block);

  // The key comes from the remembered record, as the program may have changed the buffer since.
  // From record 7, forward seeks from number 8 so as not to deliver 7 again, while equal keys with
  // higher numbers still follow.
  const std::string key = definition_.key_of(block.key_number, position_.record);
  const RecordNumber number = position_.number + (direction == Direction::kForward ? 1 : 0);
  return deliver(tables.seek(block.key_number, direction, key, number), block);
}

Status OpenFile::read_again(RequestBlock& block) {
  if (block.current_key.empty()) return Status::kNotFound;
  const std::string_view key = std::string_view(block.current_key).substr(1);
  auto found = tables_for_reading().seek(block.current_key[0], Direction::kForward, key, block.record_number);
  // A record whose key has changed since is not the one asked for, even when no other key lies between the two.
  if (found && (found->number != block.record_number || found->key != key)) found.reset();
  return deliver(found, block);
}

Status OpenFile::deliver(const std::optional<StoredRecord>& found, RequestBlock& block) {
  if (!found) {
    // A walk may go on only from the position.
    tables_for_reading().stop_walking();
    return Status::kNotFound;
  }
  position_.number = found->number;
  position_.record = found->record;
  *block.buffer = found->record;
  block.record_number = found->number;
  set_current_key(block, found->key);
  return Status::kDone;
}

Status OpenFile::tell_position(RequestBlock& block) const {
  block.record_number = position_.number;
  set_current_key(block, definition_.key_of(block.key_number, position_.record));
  return position_.number == 0 ? Status::kNoCurrentRecord : Status::kDone;
}

Status OpenFile::write(const RequestBlock& block) {
  if (block.request_code != Request::kAdd && position_.number == 0) return Status::kNoCurrentRecord;

  Status status = Status::kDone;
  if (joined() || location_.is_work_file) {
    status = change(tables_for_reading(), block);
  } else {
    // SQLite does not nest transactions, so the read burst must end first. BEGIN IMMEDIATE takes
    // the write lock before `change` looks at the file, so nobody can write between its checks and
    // its change.
    abandon_burst();
    database_.execute("BEGIN IMMEDIATE");
    status = change(own_tables_, block);
    end_burst();
  }
  // Set only once the write has succeeded, and for a permanent file outside a transaction,
  // committed. Without it, the next update of this record would be compared with the old contents
  // and end in kConflict.
  if (status == Status::kDone && block.request_code == Request::kUpdate) position_.record = *block.buffer;
  return status;
}

Status OpenFile::change(RecordTables& tables, const RequestBlock& block) {
  const std::string& record = *block.buffer;
  if (block.request_code == Request::kAdd) {
    if (key_taken(tables, record)) return Status::kDuplicate;
    tables.insert(tables.take_number(), record);
    return Status::kDone;
  }

  const std::string old_key = definition_.key_of(0, position_.record);
  const auto stored = tables.seek(0, Direction::kForward, old_key, position_.number);
  // The whole record is compared, not just its key. After a delete the position stays, so a second
  // delete finds no such number here and returns kConflict.
  const bool unchanged = stored && stored->number == position_.number && stored->record == position_.record;
  tables.stop_walking();
  if (!unchanged) return Status::kConflict;

  if (block.request_code == Request::kDelete) {
    tables.erase(position_.number, position_.record);
  } else if (definition_.key_of(0, record) != old_key && key_taken(tables, record)) {
    // An update that keeps key 0 does not get as far as `key_taken`, which would find the record
    // itself and refuse the change.
    return Status::kDuplicate;
  } else {
    tables.replace(position_.number, position_.record, record);
  }
  return Status::kDone;
}

bool OpenFile::key_taken(RecordTables& tables, std::string_view record) const {
  if (!definition_.unique) return false;
  const std::string key = definition_.key_of(0, record);
  const auto found = tables.seek(0, Direction::kForward, key, 0);
  const bool taken = found && found->key == key;
  tables.stop_walking();
  return taken;
}

void OpenFile::end_burst() {
  if (!database_.in_transaction()) return;
  try {
    // Must precede the COMMIT, so that the numbers are stored in the same transaction as the
    // records that took them.
    own_tables_.save_numbers();
    database_.execute("COMMIT");
  } catch (Failure& failure) {
    abandon_burst();
    failure.file_name = location_.name;
    throw;
  }
}

void OpenFile::abandon_burst() noexcept {
  own_tables_.stop_walking();
  // Numbers not yet saved belong to the transaction that is being undone, and must not outlive it.
  own_tables_.forget_numbers();
  database_.roll_back();
}

void OpenFile::join(Database& database, const std::string& schema) {
  database.execute(pragmas_for(location_, schema));
  joint_tables_ = std::make_unique<RecordTables>(database, schema, definition_);
  position_before_joining_ = position_;
}

void OpenFile::prepare_commit() { joint_tables_->save_numbers(); }

void OpenFile::leave(bool committed) noexcept {
  // After a rollback the remembered record may hold a rewrite that the file never kept, so the
  // position from before `join` comes back. For a file that did not join, this method does
  // nothing.
  if (joined() && !committed) position_ = std::move(position_before_joining_);
  joint_tables_.reset();
}

}  // namespace kavlo
