#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/print_options.h"
#include "suite/vqsropts/questions.h"

namespace kavlo {

// The answers to a questionnaire as the operator sees them, with open limits blank. They begin as those offered.
class Answers {
 public:
  explicit Answers(Questionnaire questionnaire);

  [[nodiscard]] const std::vector<Question>& questions() const { return questionnaire_.questions; }

  [[nodiscard]] std::string at(std::size_t position, std::size_t width) const;
  void put(std::size_t position, std::string_view answer);

  [[nodiscard]] bool is_asked(const Question& question) const;

  // Why the parts of a question's answer do not go together; empty when they do.
  [[nodiscard]] std::string objection_to(const Question& question) const;

  // What the report is handed, with the open limits filled in.
  [[nodiscard]] std::string report_options() const;
  [[nodiscard]] PrintOptions print_options() const;
  [[nodiscard]] std::string markers() const;

  // The other way round, for a report that has come back. Options of another layout are ignored.
  void take_report_options(std::string_view options);
  void take_markers(std::string_view parameter);

 private:
  // The place of one answer, or of one limit of a range, and what stands there when it is left blank.
  struct Slot {
    std::size_t position;
    std::size_t width;
    std::string_view when_blank;
  };

  [[nodiscard]] static std::vector<Slot> slots_of(const Question& question);
  [[nodiscard]] std::string filled(const Slot& slot) const;
  [[nodiscard]] std::size_t options_length() const;

  Questionnaire questionnaire_;
  std::string text_;
};

}  // namespace kavlo
