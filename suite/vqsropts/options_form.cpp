/*
 * Lets the operator fill in a questionnaire field by field. The constructor lays out the fields;
 * fill_in then repeats show and enter_field, and the exit key decides which field is current next.
 * A field is checked when it is typed, a question when it is left forwards, and all questions once
 * more before fill_in returns true. Escape returns false, but values accepted until then remain in
 * the Answers object, which must outlive the form because the fields point into its questions.
 */
#include "suite/vqsropts/options_form.h"

#include <algorithm>

#include "runtime/text.h"

namespace kavlo {
namespace {

constexpr int kTopRow = 6;
constexpr int kMessageRow = 23;
constexpr int kCaptionColumn = 3;
constexpr int kAnswerColumn = 29;
constexpr int kHintColumn = 37;
// Further right than the other hints, because the second limit of a range begins at column 42 (29
// + 13).
constexpr int kRangeHintColumn = 50;

constexpr int kForward = 1;
constexpr int kBack = -1;

bool goes_back(const Entry& entry) { return entry.exit_key == ExitKey::kBack || entry.exit_key == ExitKey::kPageUp; }

}  // namespace

OptionsForm::OptionsForm(Console& console, const SharedSettings& settings, Answers& answers)
    : console_(console), settings_(settings), answers_(answers) {
  int row = kTopRow;
  for (const Question& question : answers.questions()) {
    std::ranges::copy(fields_of(question, {row, kAnswerColumn}, settings.date_order), std::back_inserter(fields_));
    // Every second row is used, so nine questions fit on rows 6 to 22; a tenth would land below
    // the message row.
    row += 2;
  }
}

bool OptionsForm::fill_in() {
  while (true) {
    show();
    const Entry entry = enter_field(fields_[current_]);
    if (entry.result == InputResult::kEscape) return false;

    // Worked out only after the entry, because the new answer can change which questions are
    // asked.
    const std::size_t next = neighbour(kForward);
    if (goes_back(entry)) {
      // Going back does not check the question, so the operator can return to an earlier answer
      // while this one is incomplete.
      current_ = entry.exit_key == ExitKey::kPageUp ? 0 : neighbour(kBack);
    } else if (entry.exit_key == ExitKey::kCompleted || (entry.key == Key::kEnter && next <= current_)) {
      // Enter finishes on the last field that is asked: neighbour wraps round there, so next is
      // not beyond current_. If a question is refused, current_ already points to it and the loop
      // goes on.
      if (accept_all()) return true;
    } else if (const Question* question = fields_[current_].question;
               fields_[next].question == question || accept_question(*question)) {
      current_ = next;
    }
  }
}

Entry OptionsForm::enter_field(const AnswerField& field) {
  const EntryField place{.place = field.place, .length = field.width, .colors = settings_.input, .upper_case = true};
  Entry entry{.value = answers_.at(field.position, field.width)};
  while (true) {
    // The typed value is passed in again, so a refused entry can be corrected and need not be
    // retyped.
    entry = lib_enter_field(console_, place, entry.value);
    if (entry.result == InputResult::kEscape) return entry;
    if (entry.result == InputResult::kDone) {
      const std::optional<std::string> kept = field.checked(entry.value);
      if (kept) answers_.put(field.position, *kept);
      // A key that goes back leaves the field even with a refused value; the answer kept before
      // then stands.
      if (kept || goes_back(entry)) break;
      console_.beep();
    }
    tell(field.expectation());
  }
  // An objection from accept_question stays on the message row until this point, since show does
  // not touch that row.
  tell("");
  return entry;
}

void OptionsForm::show() {
  for (const AnswerField& field : fields_) {
    const Question& question = *field.question;
    const auto [row, column] = field.place;
    console_.color_normal();
    // Only the first field of a question stands in this column, so the row is cleared and
    // captioned once, before its other fields are drawn.
    if (column == kAnswerColumn) {
      console_.clear_row(row);
      console_.set_colors(&question == fields_[current_].question ? settings_.title : settings_.normal);
      console_.print_at(row, kCaptionColumn, question.caption);
    }
    // The row has been cleared by now, so an answer that no longer applies vanishes and only the
    // caption remains.
    if (!answers_.is_asked(question)) continue;

    console_.color_normal();
    console_.print_at(row, column - static_cast<int>(field.lead_in.size()), field.lead_in);
    std::string answer = answers_.at(field.position, field.width);
    // Only the copy is changed, to make blank places visible; the kept answer still has its
    // blanks.
    std::ranges::replace(answer, ' ', '_');
    console_.color_message();
    console_.print(answer);
    console_.set_colors(settings_.extra);
    console_.print_at(row, question.is_range() ? kRangeHintColumn : kHintColumn, question.hint);
  }
}

void OptionsForm::tell(std::string_view message) {
  console_.color_message();
  console_.clear_row(kMessageRow);
  console_.show_message(kMessageRow, message);
}

bool OptionsForm::accept_question(const Question& question) {
  const std::string objection = answers_.is_asked(question) ? answers_.objection_to(question) : "";
  if (objection.empty()) return true;
  // The search compares addresses, so the question must be the very object in answers_ and not a
  // copy.
  current_ = std::ranges::find(fields_, &question, &AnswerField::question) - fields_.begin();
  tell(objection);
  console_.beep();
  return false;
}

bool OptionsForm::accept_all() {
  // Stops at the first refusal, so the current field and the message belong to the first question
  // that needs attention.
  return std::ranges::all_of(answers_.questions(), [this](const Question& asked) { return accept_question(asked); });
}

std::size_t OptionsForm::neighbour(int direction) const {
  std::size_t index = current_;
  do {
    // Adding the size first keeps a step back from 0 from going below zero: with five fields, 0 +
    // 5 - 1 gives 4. The loop ends only if at least one field belongs to a question that is asked.
    index = (index + fields_.size() + direction) % fields_.size();
  } while (!answers_.is_asked(*fields_[index].question));
  return index;
}

}  // namespace kavlo
