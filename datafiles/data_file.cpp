#include "datafiles/data_file.h"

#include <utility>
#include <vector>

#include "platform/files.h"

namespace kavlo {

KeyedFile::KeyedFile(Books& books, const FileIdentity& identity, std::string& buffer, int key_number)
    : books_(books),
      module_(identity.module),
      dictionary_entry_(identity.dictionary_entry),
      layout_length_(buffer.size()),
      block_{.file_name = std::string(identity.name), .key_number = key_number, .buffer = &buffer} {}

KeyedFile::~KeyedFile() {
  try {
    if (block_.handle != 0) close();
  } catch (const Failure&) {
    // Only a work file can have anything left to write, and nobody will read it.
  }
}

Status KeyedFile::request(Request code) {
  block_.request_code = code;
  if (!is_switched_on()) return block_.status = Status::kDone;

  // A file copied over this one, from another of the books, would be read as if it were this one.
  if (code == Request::kOpen) block_.file_definition = books_.definition_to_open(dictionary_entry_);
  books_.handler().lib_file_request(block_);
  if (code == Request::kOpen || code == Request::kCreate) check_record_length();
  if (code == Request::kRead && block_.status != Status::kDone) after_failed_read();
  return block_.status;
}

void KeyedFile::check_record_length() {
  if (block_.buffer->size() >= layout_length_) return;
  block_.buffer->assign(layout_length_, ' ');
  const Request opening = std::exchange(block_.request_code, Request::kClose);
  books_.handler().lib_file_request(block_);
  block_.request_code = opening;
  throw failure(Error::kBadDictionaryEntry, "The file's records are shorter than their layout.");
}

void KeyedFile::open() { require(request(Request::kOpen), Error::kFileNotFound); }

bool KeyedFile::open_if_present() { return request(Request::kOpen) == Status::kDone; }

Status KeyedFile::create_as(std::string file_definition) {
  block_.file_definition = std::move(file_definition);
  return request(Request::kCreate);
}

void KeyedFile::create(Error error) {
  const std::string& definition = books_.build_file_definition(dictionary_entry_);
  try {
    require(create_as(definition), error, "The file could not be created.");
  } catch (Failure& problem) {
    // A wait for the other window's work file that was given up, or not had in time, is a wait like any other, and a
    // lock file that fails tells the operator what to mend. A file that could not be made has this program's number.
    const bool telling = problem.number == Error::kBadFileName || problem.number == Error::kDiskFull ||
                         problem.number == Error::kBadDictionaryEntry || problem.number == Error::kFileBusy ||
                         problem.beside_the_data_file;
    if (!telling || problem.number == Error::kFileNotCreated) problem.number = error;
    throw;
  }
}

bool KeyedFile::open_or_create() {
  const FileLocation location = books_.handler().locate(block_.file_name);
  books_.handler().release_locks();
  const FolderLock only_us(location.folder);
  const bool missing = !file_exists(location.index_part());
  missing ? create() : open();
  return missing;
}

void KeyedFile::close() { static_cast<void>(request(Request::kClose)); }

void KeyedFile::discard() noexcept {
  try {
    close();
  } catch (const Failure&) {
    // What could not be written was about to go anyway.
  }
  books_.handler().delete_file(block_.file_name);
}

void KeyedFile::read_control_record() { require(request(Request::kFirst), Error::kControlRecordMissing); }

Status KeyedFile::rewrite(const std::function<void()>& change) {
  do {
    change();
  } while (update() == Status::kConflict && read_at(position()));
  return block_.status;
}

RecordPosition KeyedFile::position() {
  static_cast<void>(request(Request::kGetPos));
  return {block_.record_number, block_.current_key};
}

bool KeyedFile::read_at(const RecordPosition& position) {
  block_.record_number = position.record_number;
  block_.current_key = position.current_key;
  return request(Request::kSetPos) == Status::kDone;
}

std::string KeyedFile::current_key() {
  static_cast<void>(request(Request::kCurKey));
  return block_.current_key;
}

std::string KeyedFile::search_key() {
  static_cast<void>(request(Request::kSearchKey));
  return block_.search_key;
}

Failure KeyedFile::failure(Error number, std::string detail) const {
  Failure result(number, block_.file_name, std::move(detail));
  result.request = name_of(block_.request_code);
  result.status = static_cast<int>(block_.status);
  return result;
}

void KeyedFile::require(Status status, Error number, std::string_view detail) const {
  if (status != Status::kDone) throw failure(number, std::string(detail));
}

Transaction::Transaction(Books& books, std::initializer_list<const KeyedFile*> files) : handler_(books.handler()) {
  std::vector<int> handles;
  for (const KeyedFile* file : files) handles.push_back(file->block_.handle);
  handler_.begin_transaction(handles);
}

Transaction::~Transaction() {
  if (!committed_) handler_.end_transaction();
}

void Transaction::commit() {
  handler_.commit_transaction();
  committed_ = true;
}

}  // namespace kavlo
