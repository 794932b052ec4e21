/*
 * Pads, cuts and upper-cases texts into new strings.
 */
#include "runtime/text.h"

namespace kavlo {

std::string left_aligned(std::string_view text, std::size_t width) {
  std::string aligned(text);
  aligned.resize(width, ' ');
  return aligned;
}

std::string right_aligned(std::string_view text, std::size_t width, char fill) {
  // For a text longer than `width`, the unsigned difference would wrap round to a huge count.
  return join(std::string(width > text.size() ? width - text.size() : 0, fill), text);
}

std::string upper_case(std::string_view text) {
  std::string upper(text);
  for (char& character : upper) character = upper_case(character);
  return upper;
}

}  // namespace kavlo
