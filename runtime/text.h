#pragma once

#include <string>
#include <string_view>

// Texts are bytes of code page 437, and compare as unsigned bytes. Positions in them count from 1.
namespace kavlo {

constexpr bool is_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

constexpr bool is_digit(char character) { return character >= '0' && character <= '9'; }

constexpr bool is_one_of(char letter, std::string_view letters) {
  return letters.find(letter) != std::string_view::npos;
}

// Up to `width` characters from `position` on: fewer, or none, where the text is too short.
constexpr std::string_view slice(std::string_view text, std::size_t position,
                                 std::size_t width = std::string_view::npos) {
  return position > text.size() ? std::string_view() : text.substr(position - 1, width);
}

constexpr std::string_view left_trimmed(std::string_view text) {
  return is_blank(text) ? std::string_view() : text.substr(text.find_first_not_of(' '));
}

constexpr std::string_view right_trimmed(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

constexpr std::string_view trimmed(std::string_view text) { return left_trimmed(right_trimmed(text)); }

inline std::string blanks(std::size_t count) { return std::string(count, ' '); }

// Cut or filled with blanks to `width`.
std::string left_aligned(std::string_view text, std::size_t width);

// With `fill` in front up to `width`; a longer text stays whole.
std::string right_aligned(std::string_view text, std::size_t width, char fill = ' ');

constexpr char upper_case(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

std::string upper_case(std::string_view text);

// Texts, record fields and characters, one after the other.
template <typename... Pieces>
std::string join(const Pieces&... pieces) {
  std::string text;
  ((text += pieces), ...);
  return text;
}

}  // namespace kavlo
