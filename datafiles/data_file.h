#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "datafiles/books.h"
#include "datafiles/record.h"
#include "platform/error.h"
#include "runtime/handler/request_block.h"

namespace kavlo {

// Where a record is in its file, for coming back to it.
struct RecordPosition {
  RecordNumber record_number = 0;
  std::string current_key;

  bool operator==(const RecordPosition&) const = default;
};

// The requests on one data file, whatever its layout. They work on the record's buffer and in the order of the key in
// use; FileHandler tells what they promise.
//
// While the file's module is switched off, every request answers "done" and does nothing. On a file that is not open,
// none is done.
class KeyedFile {
 public:
  KeyedFile(const KeyedFile&) = delete;
  KeyedFile& operator=(const KeyedFile&) = delete;
  virtual ~KeyedFile();

  void use_key(int key_number) { block_.key_number = key_number; }

  [[nodiscard]] bool is_switched_on() const { return books_.is_active(module_); }

  // Error 53 when the file does not exist.
  void open();

  // For a file that the program can do without, such as a file of names.
  bool open_if_present();

  // A new, empty file from its dictionary entry, in place of any that exists, and open. `error` is raised when it
  // cannot be made and there is no more telling number.
  void create(Error error = Error::kFileNotCreated);

  // Creates the file only if it is missing, however many workstations try at once. Gives whether it did.
  bool open_or_create();

  void close();

  // Closes the file and removes it from the disk. It cannot fail.
  void discard() noexcept;

  // Each gives whether there was such a record; if not, the buffer is as it was.
  [[nodiscard]] bool read() { return request(Request::kRead) == Status::kDone; }
  [[nodiscard]] bool start() { return request(Request::kStart) == Status::kDone; }
  [[nodiscard]] bool first() { return request(Request::kFirst) == Status::kDone; }
  [[nodiscard]] bool next() { return request(Request::kNext) == Status::kDone; }
  [[nodiscard]] bool previous() { return request(Request::kPrev) == Status::kDone; }

  // A read for the sake of a name, which is there either way: a record that is not on file gets the not-found text.
  void look_up() { static_cast<void>(read()); }

  // Reads the one record of a control file. Error 248 when it has none.
  void read_control_record();

  Status add() { return request(Request::kAdd); }
  Status update() { return request(Request::kUpdate); }
  Status remove() { return request(Request::kDelete); }

  // Changes the record last read and rewrites it. If another workstation has changed it meanwhile, it is read again and
  // the change is repeated, so that neither is lost.
  Status rewrite(const std::function<void()>& change);

  // Of the record last read.
  [[nodiscard]] RecordPosition position();

  // Reads that record as it now is, unless it is gone or its key has changed.
  [[nodiscard]] bool read_at(const RecordPosition& position);

  // The key in the buffer as it now stands, and that key up to its first blank segment.
  [[nodiscard]] std::string current_key();
  [[nodiscard]] std::string search_key();

  Status request(Request code);

  // An error that names this file and its last request.
  [[nodiscard]] Failure failure(Error number, std::string detail = {}) const;

  // Raises that error unless `status` is "done".
  void require(Status status, Error number, std::string_view detail = {}) const;

 protected:
  KeyedFile(Books& books, const FileIdentity& identity, std::string& buffer, int key_number);

  // Makes the file from a definition that is not the dictionary's.
  Status create_as(std::string file_definition);

  virtual void after_failed_read() {}

 private:
  friend class Transaction;

  void check_record_length();

  Books& books_;
  Module module_;
  std::string dictionary_entry_;
  std::size_t layout_length_;
  RequestBlock block_;
};

// A data file together with its record: set the key's fields, read, and the other fields are there.
template <typename Layout>
class DataFile : public Layout, public KeyedFile {
 public:
  explicit DataFile(Books& books, int key_number = 0) : KeyedFile(books, Layout::kFile, this->bytes(), key_number) {}

 private:
  void after_failed_read() override {
    if constexpr (requires(Layout & layout) { layout.mark_not_found(); }) this->mark_not_found();
  }
};

// Makes the writes to some open files happen wholly or not at all, a kill or a power cut included. Other workstations'
// writes to them wait meanwhile, so never wait for the operator inside one. Without `commit`, nothing has happened and
// the files' positions are as before. Work files are not part of it.
class Transaction {
 public:
  Transaction(Books& books, std::initializer_list<const KeyedFile*> files);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void commit();

 private:
  FileHandler& handler_;
  bool committed_ = false;
};

}  // namespace kavlo
