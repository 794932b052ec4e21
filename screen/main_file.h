#pragma once

#include <string>

#include "datafiles/data_file.h"
#include "screen/screen_hooks.h"

namespace kavlo {

// The file whose records the screen shows, with its record buffer.
class MainFile {
 public:
  explicit MainFile(ScreenHooks& hooks) : hooks_(hooks) {}

  void bind(KeyedFile& file, RecordBuffer& record) {
    file_ = &file;
    record_ = &record;
  }

  [[nodiscard]] KeyedFile& file() const { return *file_; }
  [[nodiscard]] RecordBuffer& record() const { return *record_; }

  // The record that a rewrite or delete would replace, whatever has been typed over it since.
  [[nodiscard]] const std::string& as_read() const { return as_read_; }

  // Each gives whether there was such a record.
  [[nodiscard]] bool read(Request request) { return note_read(hooks_.main_file_request(request) == Status::kDone); }
  [[nodiscard]] bool reread_by_position(const RecordPosition& position) { return note_read(file_->read_at(position)); }

  [[nodiscard]] RecordPosition remember_position() const { return file_->position(); }

 private:
  bool note_read(bool found) {
    if (found) as_read_ = record_->record();
    return found;
  }

  ScreenHooks& hooks_;
  KeyedFile* file_ = nullptr;
  RecordBuffer* record_ = nullptr;
  std::string as_read_;
};

}  // namespace kavlo
