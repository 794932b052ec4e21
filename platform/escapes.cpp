/*
 * Writes chosen bytes as a backslash, an x and two hex digits, with one shared loop and a
 * different test for each kind of output, and reads that form back.
 */
#include "platform/escapes.h"

#include <charconv>

namespace kavlo {
namespace {

template <typename StandsAsItIs>
std::string escaped_unless(std::string_view bytes, StandsAsItIs stands) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size());
  for (const char byte : bytes) {
    // Without the cast, a byte above 127 could be negative and index before the hex digits.
    const auto code = static_cast<unsigned char>(byte);
    if (stands(code)) {
      text += byte;
    } else {
      text += {'\\', 'x', kHexDigits[code >> 4], kHexDigits[code & 15]};
    }
  }
  return text;
}

}  // namespace

std::string escaped(std::string_view bytes) {
  // Escaping the backslash too, as \x5C, is what lets unescaped() restore the exact bytes.
  return escaped_unless(bytes, [](unsigned char code) { return code >= ' ' && code <= '~' && code != '\\'; });
}

std::string controls_escaped(std::string_view text) {
  constexpr unsigned char kDelete = 127;
  return escaped_unless(text, [](unsigned char code) { return code >= ' ' && code != kDelete; });
}

std::optional<std::string> unescaped(std::string_view text) {
  constexpr std::size_t kEscapeLength = 4;
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\')) {
    const std::string_view escape = text.substr(at, kEscapeLength);
    if (escape.size() < kEscapeLength || escape[1] != 'x') return std::nullopt;
    unsigned char code = 0;
    const char* end = escape.data() + kEscapeLength;
    // Both digits must be used up: \x4G stops at the G and is refused.
    if (std::from_chars(escape.data() + 2, end, code, 16).ptr != end) return std::nullopt;
    // The decoded byte goes to the output and is never searched again, so \x5Cx41 becomes the text
    // \x41, not A.
    bytes.append(text.substr(0, at)) += static_cast<char>(code);
    text.remove_prefix(at + kEscapeLength);
  }
  bytes += text;
  return bytes;
}

}  // namespace kavlo
