/*
 * Steps through a keyed file for a pick list: the wanted code is written into the key field, and
 * the answer is read from the same fields after the request.
 */
#include "screen/file_choices.h"

namespace kavlo {

std::optional<Choice> FileChoices::from(std::string_view code) {
  code_ = code;
  return read(Request::kStart);
}

std::optional<Choice> FileChoices::after(std::string_view code) {
  std::optional<Choice> found = from(code);
  while (found && found->code == code) found = read(Request::kNext);
  return found;
}

// When nothing is found from the code onward, the file's last record precedes it.
std::optional<Choice> FileChoices::before(std::string_view code) { return from(code) ? read(Request::kPrev) : last(); }

std::optional<Choice> FileChoices::last() { return read(Request::kLast); }

std::optional<Choice> FileChoices::read(Request request) {
  if (!file_.is_switched_on() || file_.request(request) != Status::kDone) return std::nullopt;
  return Choice{code_.str(), name_.str()};
}

}  // namespace kavlo
