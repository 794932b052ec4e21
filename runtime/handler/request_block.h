#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kavlo {

enum class Request {
  kInit = -1,
  kOpen = 0,
  kClose = 1,
  kAdd = 2,
  kUpdate = 3,  // rewrites the record last read
  kDelete = 4,  // deletes the record last read
  kRead = 5,    // the first record with the buffer's key
  kNext = 6,
  kPrev = 7,
  kStart = 9,  // the first record whose key is not below the buffer's
  kFirst = 12,
  kLast = 13,
  kCreate = 14,  // a new, empty file in place of any of that name; then as kOpen
  kGetPos = 22,
  kSetPos = 23,
  kSearchKey = 26,
  kCurKey = 27,
};

// The request as the error report names it.
std::string_view name_of(Request request);

// clang-format off
enum class [[nodiscard]] Status {
  kDone = 0,
  kNotFound = 1,  // no such record, or none further
  kNoSuchFile = 2,
  kNotOpen = 3,
  kNoCurrentRecord = 4,
  kDuplicate = 5,
  kConflict = 80,  // the stored record is no longer the one that this program read
};
// clang-format on

// Given when a record is added, in rising order, and never given again.
using RecordNumber = std::int64_t;

// One file's side of the conversation with the handler.
struct RequestBlock {
  std::string file_name;  // without a folder; "?" stands for the operator's code and marks a private work file
  Request request_code = Request::kInit;
  int handle = 0;  // above 0 while the file is open
  int key_number = 0;
  Status status = Status::kDone;
  std::string* buffer = nullptr;  // the record; the open gives it the file's record length
  RecordNumber record_number = 0;
  std::string search_key;       // the key number as a byte, then the key's segments up to the first blank one
  std::string current_key;      // the key number as a byte, then the key's segments
  std::string file_definition;  // for kCreate; for kOpen, unless empty, the length and keys that the file must have
};

}  // namespace kavlo
