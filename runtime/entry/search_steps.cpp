#include "runtime/entry/search_steps.h"

#include <utility>

#include "runtime/text.h"

namespace kavlo {
namespace {

// Looking for Esc swallows other keys, so a short search does not look: what was typed ahead is for the record found.
constexpr std::size_t kReadsPerPoll = 100;

}  // namespace

std::string lib_build_criteria(FieldType type, std::string_view value) {
  return is_typed(type) ? upper_case(trimmed(value)) : "";
}

std::optional<Request> lib_search_step(Display& display, SearchDirection& direction, std::size_t reads_done) {
  if ((reads_done + 1) % kReadsPerPoll == 0 && display.poll_key() == Key::kEsc) return std::nullopt;

  using enum SearchDirection;
  const bool backward = direction == kPrevious || direction == kLast;
  switch (std::exchange(direction, backward ? kPrevious : kNext)) {
    case kFirst:
      return Request::kFirst;
    case kLast:
      return Request::kLast;
    case kByKey:
      return Request::kStart;
    default:
      return backward ? Request::kPrev : Request::kNext;
  }
}

}  // namespace kavlo
