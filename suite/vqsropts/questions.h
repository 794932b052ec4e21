#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "suite/stand_in/tasks.h"

namespace kavlo {

// One line of the options screen, and where its answer lies in the report options.
struct Question {
  enum class Kind {
    kLetter,
    kCode,
    kCount,  // up to 255
    kMonth,  // MMYY
    kDate,   // MMDDYY
  };

  // Holds while the answer at `position` is one of `letters`; always when there are none.
  struct Condition {
    std::size_t position = 0;
    std::string_view letters;
  };

  [[nodiscard]] bool is_range() const { return thru_position != 0; }

  std::string_view caption;
  Kind kind = Kind::kLetter;
  std::size_t width = 1;
  std::size_t position = 0;
  std::size_t thru_position = 0;
  std::string hint;
  std::string offered;  // the first answer offered
  std::string letters;  // those allowed

  // What a limit of a range that is left blank stands for. Where these are empty, the report widens it itself.
  std::string lowest;
  std::string highest;

  char marker = '\0';  // a "Y" adds this to the chain parameter; the answer is no part of the options
  Condition asked_if;
};

// All that is asked before one report.
struct Questionnaire {
  // Answers that go into the chain parameter are kept from here on, beyond the options of any report.
  static constexpr std::size_t kMarkersPosition = 64;

  std::size_t destination_position = 1;
  std::vector<Question> questions;
};

Questionnaire questionnaire_for(const Task& task, bool on_network, const DateTime& today);

}  // namespace kavlo
