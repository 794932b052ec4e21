/*
 * Takes the operator through the fields of a form, one edit_field at a time, until the last is
 * passed or Esc is pressed. For each field a value is fetched, checked, stored and shown, and
 * move_on then chooses the next. The keys that skip fields only set marks in skips_; the fields
 * skipped still go through the same checks, except that a search ends at once when completed. A
 * refusal clears the marks, so that the operator gets to correct the field.
 */
#include "screen/field_editor.h"

#include "screen/field_checks.h"

namespace kavlo {
namespace {

constexpr std::string_view kKeysHelp = "<F9>=Completed   <F10>=Duplicate   <Esc>=Exit   <?>=Help   <PgUp>/<PgDn>";
constexpr std::string_view kSearchHelp = "Enter search info & press <F9>.";

}  // namespace

bool FieldEditor::edit_fields() {
  show_entry_message();
  skips_ = {};
  for (int field_no = form_.first_field(); field_no <= form_.field_count();) {
    const std::optional<int> next = edit_field(field_no);
    if (!next) {
      screen_.hooks.field_escaped();
      return false;
    }
    // A refused field has cleared skips_.rest by now, so a search ends only on an accepted one.
    if (skips_.rest && screen_.edit_mode == EditMode::kRecord) break;
    field_no = *next;
  }
  // Kept for the next record, where the duplicate key brings them back.
  for (FormField& field : form_.fields()) field.duplicate = field.value();
  return true;
}

void FieldEditor::show_entry_message() const {
  screen_.show_heading_line(screen_.edit_mode == EditMode::kRecord ? kSearchHelp : kKeysHelp);
}

void FieldEditor::turn_to_page_of(int field_no) {
  form_.page = form_.field(field_no).page;
  screen_.paint_form_page();
  screen_.display_all_fields();
  show_entry_message();
  // Skips over a page or a row end with the page, while completing the form carries on across
  // pages.
  skips_ = {.rest = skips_.rest};
}

std::optional<int> FieldEditor::edit_field(int field_no) {
  const FormField& field = form_.field(field_no);
  if (!form_.is_on_page_shown(field_no)) turn_to_page_of(field_no);
  if (skips_.row < field.place.row) skips_.row = 0;
  const std::size_t entry_length = screen_.hooks.before_field(field_no).value_or(field.length);

  // Asked before note_skip, after which the very field where the skipping key was pressed would
  // count as passed over.
  const bool passed_over = is_typed(field.type) && passes_over(field_no);
  const Entry entry = get_field_value(field_no, entry_length);
  if (entry.result == InputResult::kEscape) return std::nullopt;
  note_skip(entry.exit_key, field.place.row);

  // The old value has to be copied before check_and_store overwrites it.
  EnteredField entered{field_no, std::string(field.value()), entry.result, entry.exit_key, passed_over};
  const Verdict verdict = check_and_store(entered, entry.value);
  screen_.display_field(field_no);

  const bool paging = entry.exit_key == ExitKey::kPageDown || entry.exit_key == ExitKey::kPageUp;
  if (PageKey page{entry.exit_key, field_no}; paging && screen_.hooks.page_key(page)) {
    skips_.page = false;
    // The hook may name the field to go to; otherwise this one is edited again.
    return page.field_no.value_or(field_no);
  }
  return move_on(field_no, entered, verdict);
}

int FieldEditor::move_on(int field_no, const EnteredField& entered, Verdict verdict) {
  const bool going_back = entered.exit_key == ExitKey::kBack || entered.exit_key == ExitKey::kPageUp;
  if (verdict == Verdict::kAccepted && !going_back) {
    if (const std::optional<int> day_no = day_that_no_longer_fits(screen_, field_no)) {
      verdict = Verdict::kRefused;
      field_no = *day_no;
      // Marked so that check_and_store does not take the unchanged day for a stored value that may
      // keep its text.
      form_.field(field_no).refused = true;
    }
  }
  if (verdict != Verdict::kAccepted) {
    if (verdict == Verdict::kRefused) screen_.console.beep();
    // Were the skips kept, the refused field would be passed over with the same value and refused
    // again without end.
    skips_ = {};
    if (!going_back) return field_no;
  }
  // Counted from the field just left, as field_no may by now be the day's. Going back is possible
  // even from a refused value.
  const int next = form_.next_field(entered.field_no, entered.exit_key);
  screen_.hooks.moved_to_field(next);
  return next;
}

Entry FieldEditor::get_field_value(int field_no, std::size_t entry_length) {
  const FormField& field = form_.field(field_no);
  switch (field.type) {
    case FieldType::kDisplay:
      return {std::string(field.value())};
    case FieldType::kTodayMonth:
      // One reading serves month, day and year, so that midnight cannot fall between them. The
      // month field must come first: the others stay empty until it has taken a reading. Hour and
      // minute work the same way, since 10:59 read in two parts could become 10:00.
      return {date_taken_.emplace(screen_.clock.now()).mm()};
    case FieldType::kTodayDay:
      return {date_taken_ ? date_taken_->dd() : ""};
    case FieldType::kTodayYear:
      return {date_taken_ ? date_taken_->yy() : ""};
    case FieldType::kNowHour:
      return {two_digits(time_taken_.emplace(screen_.clock.now()).hour)};
    case FieldType::kNowMinute:
      return {time_taken_ ? two_digits(time_taken_->minute) : ""};
    default:
      return key_field_value(field_no, entry_length);
  }
}

Entry FieldEditor::key_field_value(int field_no, std::size_t entry_length) {
  const FormField& field = form_.field(field_no);
  if (passes_over(field_no)) return {std::string(field.value())};
  // The operator stops here, so whatever skip led to this field is over.
  skips_ = {};
  help_.show_field_prompt(field_no);
  Entry entry = field.supplied_by_program() ? screen_.hooks.program_field(field_no, field.value())
                                            : input_field(field_no, entry_length);
  if (entry.result == InputResult::kDuplicate) entry.value = field.duplicate;
  return entry;
}

bool FieldEditor::passes_over(int field_no) const {
  // Skipping a page or a row halts at the last field, so that it cannot complete the form by
  // itself.
  return skips_.rest || ((skips_.page || skips_.row > 0) && field_no != form_.last_field());
}

Entry FieldEditor::input_field(int field_no, std::size_t entry_length) {
  const FormField& field = form_.field(field_no);
  Entry entry{std::string(field.value())};
  // Row 0 has no place on the screen, so the value stays as it is.
  if (field.place.row == 0) return entry;

  EntryField entry_field = screen_.entry_field(field.place, entry_length);
  entry_field.upper_case = field.upper;
  entry_field.concealed = field.concealed();
  entry_field.terminator_keys = screen_.settings.special_keys;
  while (true) {
    entry = lib_enter_field(screen_.console, entry_field, entry.value, entry.typing);
    if (entry.result != InputResult::kTerminator) return entry;
    // A special key either supplies the whole value or lets the entry go on with what was typed so
    // far.
    if (const auto chosen = help_.special_key(entry.key, field_no, entry.value)) return {*chosen};
  }
}

void FieldEditor::note_skip(ExitKey exit_key, int row) {
  if (exit_key == ExitKey::kCompleted) skips_.rest = true;
  if (exit_key == ExitKey::kPageDown) skips_.page = true;
  if (exit_key == ExitKey::kRestOfRow) skips_.row = row;
}

Verdict FieldEditor::check_and_store(EnteredField& entered, const std::string& value) {
  FormField& field = form_.field(entered.field_no);
  const EditMode mode = screen_.edit_mode;
  // A refused text is stored as well and would equal the old value next time, so the refused mark
  // keeps it from passing as unaltered.
  const bool unaltered = mode == EditMode::kChange && !field.refused && value == entered.old_value;
  auto [text, verdict] = validate_field(screen_, entered.field_no, value, unaltered);
  // Stored before the hooks run, so that they find the checked text in the form.
  field.store(text);

  // Cleared before the hook and not after it, which may have moved another value into the field.
  field.refused = false;
  if (verdict == Verdict::kAccepted && mode == EditMode::kAdd) verdict = screen_.hooks.field_entered_add(entered);
  if (verdict == Verdict::kAccepted && mode == EditMode::kChange) verdict = screen_.hooks.field_entered_change(entered);
  if (verdict != Verdict::kAccepted) field.refused = true;
  return verdict;
}

}  // namespace kavlo
