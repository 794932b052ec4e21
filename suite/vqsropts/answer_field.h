#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"
#include "runtime/entry/value_checks.h"
#include "shell/dates.h"
#include "suite/vqsropts/questions.h"

namespace kavlo {

// A place on the screen where an answer, or a part of one, is typed.
struct AnswerField {
  // The value as it is kept, or nothing when it is refused.
  [[nodiscard]] std::optional<std::string> checked(std::string_view typed) const;

  // What can be typed here, as a sentence.
  [[nodiscard]] std::string expectation() const;

  const Question* question;
  FieldType type;
  std::size_t position;  // among the answers
  std::size_t width;
  Place place;
  std::string_view lead_in;  // stands right before it
};

// The fields of a question from left to right, the first at `place`.
std::vector<AnswerField> fields_of(const Question& question, Place place, DateOrder date_order);

}  // namespace kavlo
