#pragma once

#include <optional>
#include <string>

#include "screen/record_search.h"

namespace kavlo {

// Add, change and delete. Nothing is locked while the operator types: a write that meets a conflict is repeated if the
// record is still as it was read, and otherwise the operator is told and nothing is written.
//
// Change and delete leave the screen's edit mode at "none" when there is no record to go on showing.
class RecordOperations {
 public:
  RecordOperations(Screen& screen, MainFile& main_file, FieldEditor& editor, RecordSearch& search)
      : screen_(screen), main_file_(main_file), editor_(editor), search_(search) {}

  void add_mode();
  void change_record();
  void delete_record();

 private:
  enum class Outcome { kWritten, kDuplicate, kChangedByAnother, kFailed };

  // The record that is being changed or deleted, as it was read.
  struct Original {
    RecordPosition position;
    std::string image;
    std::optional<RecordPosition> neighbour;
  };

  bool enter_new_record();
  bool write_new_record();

  // Gives the mode in which to go on.
  EditMode rewrite_record(Original& original);

  bool confirm_delete();

  // Notes the neighbour, and gives whether the record itself is still as it was read. The buffer is kept.
  bool check_neighbour(Original& original);

  Outcome request_with_retry(Request request, const Original& original);
  void forget_refusals();
  void tell_of_duplicate();

  Screen& screen_;
  MainFile& main_file_;
  FieldEditor& editor_;
  RecordSearch& search_;
};

}  // namespace kavlo
