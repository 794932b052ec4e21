/*
 * Keeps all answers in one string, each at a fixed position counted from 1, and converts them to
 * and from what a report is handed. Open limits stay blank in text_; report_options fills them in
 * through filled, and take_report_options leaves them out again on the way back. Questions with a
 * marker do not go into the options but are passed on through markers and take_markers.
 */
#include "suite/vqsropts/answers.h"

#include "runtime/entry/value_checks.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

using enum Question::Kind;

constexpr std::size_t kTextLength = Questionnaire::kMarkersPosition + 8;

// Months are kept as MMYY, and compare by their year first.
std::string sortable(const Question& question, const std::string& answer) {
  // March 95 is kept as 0395 and December 94 as 1294, which would compare the wrong way round; as
  // 9503 and 9412 they compare correctly.
  return question.kind == kMonth ? join(slice(answer, 3, 2), slice(answer, 1, 2)) : answer;
}

}  // namespace

Answers::Answers(Questionnaire questionnaire) : questionnaire_(std::move(questionnaire)), text_(blanks(kTextLength)) {
  // Offered answers are laid over blanks, so one that is shorter than its field leaves the rest
  // blank.
  for (const Question& question : questions()) put(question.position, question.offered);
}

std::string Answers::at(std::size_t position, std::size_t width) const {
  return std::string(slice(text_, position, width));
}

// Replaces just as many characters as the answer has, so the positions behind it do not move. The
// caller must pass an answer that fits its field.
void Answers::put(std::size_t position, std::string_view answer) { text_.replace(position - 1, answer.size(), answer); }

bool Answers::is_asked(const Question& question) const {
  const auto& [position, letters] = question.asked_if;
  // Without letters the question is always asked, and the position is not looked at. Otherwise one
  // character of another answer decides.
  return letters.empty() || is_one_of(text_[position - 1], letters);
}

std::string Answers::objection_to(const Question& question) const {
  // A question that is not a range has a single slot, so first and last are equal and the test for
  // a backward range cannot object.
  const std::vector<Slot> slots = slots_of(question);
  const std::string first = filled(slots.front());
  const std::string last = filled(slots.back());
  if (question.kind == kDate) {
    if (is_one_of(' ', first)) return "Give the whole date.";
    const bool exists =
        lib_check_date_part(FieldType::kDay, slice(first, 3, 2), slice(first, 1, 2), slice(first, 5, 2)).has_value();
    return exists ? "" : "That month has no such day.";
  }
  // A limit left wholly blank has by now been replaced by the question's own, if it has one, so a
  // blank found here points to a half-typed month.
  if (question.kind == kMonth && is_one_of(' ', first + last)) return "Give both the month and the year, or neither.";
  if (!question.lowest.empty() && sortable(question, first) < sortable(question, question.lowest)) {
    return join("This report reaches back to ", slice(question.lowest, 1, 2), '-', slice(question.lowest, 3), " only.");
  }
  // A last limit that is still blank is open and must not be compared, since a blank sorts before
  // digits.
  const bool backwards = !is_blank(last) && sortable(question, last) < sortable(question, first);
  return backwards ? "This range ends before it begins." : "";
}

std::string Answers::report_options() const {
  std::string options = blanks(options_length());
  for (const Question& question : questions()) {
    // Questions that are not asked stay blank in the options, whatever answer is still kept for
    // them.
    if (question.marker != '\0' || !is_asked(question)) continue;
    for (const Slot& slot : slots_of(question)) options.replace(slot.position - 1, slot.width, filled(slot));
  }
  return options;
}

PrintOptions Answers::print_options() const {
  return PrintOptions::at(report_options(), questionnaire_.destination_position);
}

std::string Answers::markers() const {
  std::string markers;
  for (const Question& question : questions()) {
    if (question.marker != '\0' && at(question.position, 1) == "Y") markers += question.marker;
  }
  return markers;
}

void Answers::take_report_options(std::string_view options) {
  // A used mark makes the options one character longer than the layout, and only then is it
  // removed. The length test also ensures that front has a character to read.
  if (options.size() > options_length() && options.front() == kOptionsUsedMark) options.remove_prefix(1);
  if (options.size() != options_length()) return;
  for (const Question& question : questions()) {
    for (const Slot& slot : slots_of(question)) {
      const std::string_view answer = slice(options, slot.position, slot.width);
      // Blanks and filled-in limits are skipped, so an open limit is not turned into a typed one
      // and an offered answer is not wiped out.
      if (!is_blank(answer) && answer != slot.when_blank) put(slot.position, answer);
    }
  }
}

void Answers::take_markers(std::string_view parameter) {
  for (const Question& question : questions()) {
    if (question.marker != '\0' && is_one_of(question.marker, parameter)) put(question.position, "Y");
  }
}

std::vector<Answers::Slot> Answers::slots_of(const Question& question) {
  if (!question.is_range()) return {{question.position, question.width, question.highest}};
  return {{question.position, question.width, question.lowest},
          {question.thru_position, question.width, question.highest}};
}

std::string Answers::filled(const Slot& slot) const {
  const std::string answer = at(slot.position, slot.width);
  // The padding to the full width keeps the options at their length when report_options puts the
  // value in.
  return is_blank(answer) ? left_aligned(slot.when_blank, slot.width) : answer;
}

std::size_t Answers::options_length() const {
  return questionnaire_.destination_position + PrintOptions::kFormOffset + 2;
}

}  // namespace kavlo
