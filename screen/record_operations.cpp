/*
 * Carries out add, change and delete on the main file, with the program's hooks able to refuse
 * before each write. Change and delete first keep the record's position and image. A write then
 * goes through a retry loop that compares the record on file with that image. Because a delete or
 * a new key takes the record from its old place, its neighbour is noted before the write, and the
 * search goes on from there afterwards.
 */
#include "screen/record_operations.h"

namespace kavlo {

void RecordOperations::add_mode() {
  screen_.edit_mode = EditMode::kAdd;
  while (enter_new_record()) screen_.hooks.after_write();
}

bool RecordOperations::enter_new_record() {
  Form& form = screen_.form;
  main_file_.record().blank();
  if (screen_.hooks.add_requested() == Answer::kRefuse) return false;
  for (int field_no = 1; field_no <= form.field_count(); ++field_no) {
    // Fields supplied by the program are skipped, so that whatever add_requested put in them
    // survives the defaults.
    if (!form.field(field_no).supplied_by_program()) form.field(field_no).store(form.default_of(field_no));
  }
  screen_.display_all_fields();
  // A refused or duplicate record returns to the fields with its values still in them; Esc ends
  // the pass and, through the false result, add mode too.
  while (editor_.edit_fields()) {
    if (write_new_record()) return true;
  }
  return false;
}

bool RecordOperations::write_new_record() {
  if (screen_.hooks.before_add() == Answer::kRefuse) return false;
  if (screen_.hooks.main_file_request(Request::kAdd) == Status::kDone) return true;
  tell_of_duplicate();
  return false;
}

void RecordOperations::change_record() {
  // Taken before the hook and the operator can touch the buffer. Later reads are compared with
  // this image, so an image that already held edits would not match the file.
  Original original{main_file_.remember_position(), main_file_.record().record()};
  if (screen_.hooks.before_change() == Answer::kRefuse) return;

  forget_refusals();
  screen_.edit_mode = EditMode::kChange;
  while (screen_.edit_mode == EditMode::kChange) {
    screen_.edit_mode = editor_.edit_fields() ? rewrite_record(original) : EditMode::kNone;
  }
  if (screen_.edit_mode == EditMode::kRecord) screen_.hooks.after_write();
}

EditMode RecordOperations::rewrite_record(Original& original) {
  if (screen_.hooks.before_rewrite() == Answer::kRefuse) return EditMode::kChange;
  // With the key unchanged the record can be read again at its old position, and no neighbour is
  // needed.
  const bool same_key = main_file_.file().current_key() == original.position.current_key;
  if (!same_key && !check_neighbour(original)) return EditMode::kNone;

  switch (request_with_retry(Request::kUpdate, original)) {
    case Outcome::kWritten:
      break;
    case Outcome::kDuplicate:
      tell_of_duplicate();
      return EditMode::kChange;
    case Outcome::kChangedByAnother:
      screen_.display_all_fields();
      return EditMode::kChange;
    case Outcome::kFailed:
      return EditMode::kNone;
  }
  const bool shown =
      same_key ? main_file_.reread_by_position(original.position) : search_.reposition_after_change(original.neighbour);
  return shown ? EditMode::kRecord : EditMode::kNone;
}

void RecordOperations::delete_record() {
  if (!confirm_delete() || screen_.hooks.before_delete() == Answer::kRefuse) return;
  Original original{main_file_.remember_position(), main_file_.record().record()};
  const Outcome outcome = check_neighbour(original) ? request_with_retry(Request::kDelete, original) : Outcome::kFailed;

  if (outcome == Outcome::kWritten && search_.reposition_after_change(original.neighbour)) {
    screen_.form.page = 0;
    screen_.paint_form_page();
  } else if (outcome != Outcome::kChangedByAnother || !main_file_.reread_by_position(original.position)) {
    // Reached when the delete failed or no record was found to follow it. A record changed by
    // another that can be read again leaves the edit mode as it was.
    screen_.edit_mode = EditMode::kNone;
  }
}

bool RecordOperations::confirm_delete() {
  Console& console = screen_.console;
  console.clear_status_lines();
  console.color_title();
  console.show_message(25, "Should I delete this record? (Y/N)");
  // The answer goes one column past the cursor, so the message must be shown first.
  EntryField answer_field = screen_.entry_field({25, console.cursor().column + 1}, 1);
  answer_field.upper_case = answer_field.one_key = true;

  Entry answer;
  while (answer.value != "Y" && answer.value != "N") {
    answer = lib_enter_field(console, answer_field, "");
    if (answer.result == InputResult::kEscape || answer.result == InputResult::kDuplicate) break;
  }
  console.clear_status_lines();
  return answer.value == "Y";
}

// Reading the neighbour overwrites the buffer and moves the file. The second read brings the file
// back to the original record, which the coming write is meant for, and the edited record is then
// put back in the buffer.
bool RecordOperations::check_neighbour(Original& original) {
  const std::string edited = main_file_.record().record();
  original.neighbour = search_.read_neighbour();
  const bool unchanged = main_file_.reread_by_position(original.position) && main_file_.as_read() == original.image;
  main_file_.record().set_record(edited);
  if (!unchanged) screen_.show_numbered_message(StandardMessage::kRecordGone);
  return unchanged;
}

RecordOperations::Outcome RecordOperations::request_with_retry(Request request, const Original& original) {
  const std::string edited = main_file_.record().record();
  while (true) {
    const Status status = screen_.hooks.main_file_request(request);
    if (status == Status::kDone) return Outcome::kWritten;
    // Only a conflict is tried again; a duplicate or other failure goes straight to the caller.
    if (status != Status::kConflict) return status == Status::kDuplicate ? Outcome::kDuplicate : Outcome::kFailed;

    if (!main_file_.reread_by_position(original.position)) {
      screen_.show_numbered_message(StandardMessage::kRecordGone);
      return Outcome::kFailed;
    }
    // On this way out the buffer keeps the record just read, not the edited one.
    if (main_file_.as_read() != original.image) {
      screen_.show_numbered_message(StandardMessage::kRecordChanged);
      return Outcome::kChangedByAnother;
    }
    // The record on file still equals the image, so the edits go back over it and the write is
    // repeated, with no limit on the number of tries.
    main_file_.record().set_record(edited);
  }
}

// What an abandoned pass refused is no longer in the fields.
void RecordOperations::forget_refusals() {
  for (FormField& field : screen_.form.fields()) field.refused = false;
}

void RecordOperations::tell_of_duplicate() {
  screen_.console.beep();
  screen_.tell_operator("Record already exists.  Duplicates not allowed.  Press <Esc> to continue.");
}

}  // namespace kavlo
