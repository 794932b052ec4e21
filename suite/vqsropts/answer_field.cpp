/*
 * Splits the answer to a question into the fields where it is typed, and checks each field by
 * itself. fields_of gets the parts from parts_of and gives each a place on the screen and a
 * position among the answers. Whether the parts fit together is left to Answers::objection_to. A
 * field points to its question, which must stay where it is while the field is used.
 */
#include "suite/vqsropts/answer_field.h"

#include "runtime/decimal.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

using enum Question::Kind;

// The sentence in expectation names this limit as well, so the two have to change together.
constexpr int kLargestCount = 255;
constexpr std::string_view kThru = "thru  ";
// Less the six characters of the lead-in, this leaves seven columns for the first limit.
constexpr int kThruOffset = 13;

struct Part {
  FieldType type;
  std::size_t offset;
  std::size_t width;
};

std::vector<Part> parts_of(const Question& question, DateOrder date_order) {
  if (question.kind == kMonth) return {{FieldType::kMonth, 0, 2}, {FieldType::kYear, 2, 2}};
  if (question.kind != kDate) {
    return {{question.kind == kCount ? FieldType::kNumber : FieldType::kText, 0, question.width}};
  }
  std::vector<Part> parts{{FieldType::kMonth, 0, 2}, {FieldType::kDay, 2, 2}, {FieldType::kYear, 4, 2}};
  // Only the order on the screen changes, as each part keeps its offset: December 31 of 95 is
  // typed as 31-12-95 and still kept as 123195.
  if (date_order == DateOrder::kDayFirst) std::swap(parts[0], parts[1]);
  return parts;
}

}  // namespace

std::optional<std::string> AnswerField::checked(std::string_view typed) const {
  // Parts of dates and months return here, so the tests below see only letters, counts and free
  // text.
  if (is_date_part(type)) return lib_check_date_part(type, typed);
  std::optional<std::string> kept = lib_check_value({.type = type, .length = width, .fill = true}, trimmed(typed));
  if (!kept) return std::nullopt;
  if (question->kind == kLetter && !is_one_of(kept->front(), question->letters)) return std::nullopt;
  if (question->kind == kCount && (kept->front() == '-' || whole_value_of(*kept) > kLargestCount)) return std::nullopt;
  return kept;
}

std::string AnswerField::expectation() const {
  if (type == FieldType::kMonth) return "Type a month, from 1 to 12.";
  if (type == FieldType::kDay) return "Type a day, from 1 to 31.";
  if (type == FieldType::kYear) return "Type the last two digits of a year.";
  if (question->kind == kCount) return "Type a whole number, up to 255.";
  if (question->kind == kLetter) return join("Type ", question->hint, '.');
  return "Type a number or a code, or a blank for no limit.";
}

std::vector<AnswerField> fields_of(const Question& question, Place place, DateOrder date_order) {
  std::vector<AnswerField> fields;
  // The column moves on by the width and one more for the hyphen: a date at column 29 has its
  // parts at 29, 32 and 35. Only the first part carries the lead-in that was passed.
  const auto add = [&](std::size_t position, int column, std::string_view lead_in) {
    for (const Part& part : parts_of(question, date_order)) {
      fields.push_back({&question, part.type, position + part.offset, part.width, {place.row, column}, lead_in});
      column += static_cast<int>(part.width) + 1;
      lead_in = "-";
    }
  };
  add(question.position, place.column, "");
  if (question.is_range()) add(question.thru_position, place.column + kThruOffset, kThru);
  return fields;
}

}  // namespace kavlo
