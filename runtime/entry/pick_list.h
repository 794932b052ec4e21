#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/entry/window.h"

namespace kavlo {

struct Choice {
  std::string code;
  std::string name;
};

// Things to pick from, in the order of their codes. There may be very many, so they are fetched one at a time.
class Choices {
 public:
  virtual ~Choices() = default;

  // The first whose code is not below `code`; the first above it; the last below it; the last of all.
  virtual std::optional<Choice> from(std::string_view code) = 0;
  virtual std::optional<Choice> after(std::string_view code) = 0;
  virtual std::optional<Choice> before(std::string_view code) = 0;
  virtual std::optional<Choice> last() = 0;
};

// Lets the operator scroll through the choices on some lines of a window, beginning at `start`. Typing the beginning
// of a code jumps to it. Gives the code picked with Enter, or nothing after Esc.
std::optional<std::string> pick_from_list(Window& window, int first_line, int lines, Choices& choices, Choice start);

}  // namespace kavlo
