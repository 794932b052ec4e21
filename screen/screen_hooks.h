#pragma once

#include <optional>
#include <string>

#include "runtime/entry/field_entry.h"
#include "runtime/entry/help_windows.h"
#include "runtime/handler/request_block.h"

namespace kavlo {

// A hook's word on the operation that is about to happen.
enum class Answer { kGoOn, kRefuse };

// And on a value that was entered. A refusal keeps the cursor in the field unless the operator was going back.
enum class Verdict { kAccepted, kRefused, kRefusedQuietly };

// A field whose value has passed its checks and has been stored.
struct EnteredField {
  int field_no;  // the move to the next field starts from here, so a hook can redirect it
  std::string old_value;
  InputResult result;
  ExitKey exit_key;
  bool passed_over = false;  // by F9, PgDn or the rest-of-row key, and so not typed
};

// PgUp or PgDn, pressed in a field or, without one, at the record bar.
struct PageKey {
  ExitKey key;
  std::optional<int> field_no;  // taken up afresh after the key, so a hook can move the cursor to another field
};

// Where the engine calls the program while it is running. Left as they are, the hooks allow everything.
class ScreenHooks {
 public:
  virtual ~ScreenHooks() = default;

  // Every read and write of the main file. See RecordOperations for what the engine makes of the status.
  virtual Status main_file_request(Request request) = 0;

  // At the start of each new record, when it is blank. A refusal ends Add.
  virtual Answer add_requested() { return Answer::kGoOn; }

  // Before the edit pass of a change.
  virtual Answer before_change() { return Answer::kGoOn; }

  // Before a write. A refused add or rewrite begins another edit pass.
  virtual Answer before_add() { return Answer::kGoOn; }
  virtual Answer before_rewrite() { return Answer::kGoOn; }
  virtual Answer before_delete() { return Answer::kGoOn; }

  // After an add, and after a rewrite if a record is then shown.
  virtual void after_write() {}

  virtual Answer before_search_entry() { return Answer::kGoOn; }
  virtual Answer after_search_entry() { return Answer::kGoOn; }

  // A record that suits the search is in the buffer. A refusal passes over it.
  virtual Answer candidate_found() { return Answer::kGoOn; }

  // Before each field of a pass. It may give a length for this one entry.
  virtual std::optional<std::size_t> before_field(int /*field_no*/) { return std::nullopt; }

  // In place of the keyboard, for a field whose default is `kNoInputMarker`.
  virtual Entry program_field(int /*field_no*/, std::string_view value) { return {std::string(value)}; }

  // Also for the fields that are passed over or only displayed, but not in a search entry.
  virtual Verdict field_entered_add(EnteredField& /*entered*/) { return Verdict::kAccepted; }
  virtual Verdict field_entered_change(EnteredField& /*entered*/) { return Verdict::kAccepted; }

  virtual void moved_to_field(int /*field_no*/) {}
  virtual void field_escaped() {}

  // Gives whether the program has dealt with the key itself.
  virtual bool page_key(PageKey& /*page*/) { return false; }

  // A key at a command bar, which the program may exchange or swallow.
  virtual std::optional<Key> bar_key(Key key) { return key; }

  virtual void before_paint() {}
  virtual void after_paint() {}

  // After each field when all are displayed.
  virtual void after_field_display(int /*field_no*/) {}

  // Before help on a field, whose number the request holds.
  virtual void help_hook(HelpRequest& /*request*/) {}
};

}  // namespace kavlo
