#pragma once

#include <string_view>
#include <vector>

#include "runtime/entry/field_entry.h"
#include "shell/console.h"
#include "suite/vqsropts/answer_field.h"
#include "suite/vqsropts/answers.h"

namespace kavlo {

// The questions on the screen, and the operator's way through them.
class OptionsForm {
 public:
  OptionsForm(Console& console, const SharedSettings& settings, Answers& answers);

  // Gives true once all answers are good and the operator wants the report, and false after Esc.
  [[nodiscard]] bool fill_in();

 private:
  void show();
  void tell(std::string_view message);

  // Keeps a good value among the answers. A refused one holds the operator here, or is dropped on going back.
  Entry enter_field(const AnswerField& field);

  // Where answers do not go together, these say why and put the cursor there.
  [[nodiscard]] bool accept_question(const Question& question);
  [[nodiscard]] bool accept_all();

  // The nearest field in that direction that is asked for, going round at the ends.
  [[nodiscard]] std::size_t neighbour(int direction) const;

  Console& console_;
  const SharedSettings& settings_;
  Answers& answers_;
  std::vector<AnswerField> fields_;
  std::size_t current_ = 0;
};

}  // namespace kavlo
