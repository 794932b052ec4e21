/*
 * Maps bytes to wide characters through two tables, one for bytes below 32 and one for bytes from
 * 127 up, with ASCII between them standing for itself; the way back searches the upper table.
 */
#include "platform/code_page.h"

namespace kavlo {
namespace {

constexpr std::wstring_view kControlGlyphs = L" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

// The bytes from 127 to 255.
constexpr std::wstring_view kUpperGlyphs =
    L"⌂ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    L"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
constexpr unsigned char kFirstUpper = 127;
// Position is the mapping, so the tables must hold exactly 32 and 129 glyphs.
static_assert(kControlGlyphs.size() == ' ' && kFirstUpper + kUpperGlyphs.size() == 256);

char continuation_byte(wchar_t bits) { return static_cast<char>(0x80 | (bits & 0x3F)); }

}  // namespace

wchar_t glyph_of(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (code < kControlGlyphs.size()) return kControlGlyphs[code];
  return code < kFirstUpper ? static_cast<wchar_t>(code) : kUpperGlyphs[code - kFirstUpper];
}

// Control glyphs are not searched: é gives 127 + 3 = 130, but ☺ gives nothing.
std::optional<char> byte_of(wchar_t character) {
  if (character < kFirstUpper) return static_cast<char>(character);
  const std::size_t index = kUpperGlyphs.find(character);
  if (index == std::wstring_view::npos) return std::nullopt;
  return static_cast<char>(kFirstUpper + index);
}

std::string to_utf8(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    const wchar_t glyph = glyph_of(byte);
    if (glyph < 0x80) {
      text += static_cast<char>(glyph);
    } else if (glyph < 0x800) {
      // For é, U+00E9, this yields C3 A9.
      text += {static_cast<char>(0xC0 | glyph >> 6), continuation_byte(glyph)};
    } else {
      // Three bytes are enough, as no glyph in the tables lies above U+FFFF.
      text += {static_cast<char>(0xE0 | glyph >> 12), continuation_byte(glyph >> 6), continuation_byte(glyph)};
    }
  }
  return text;
}

}  // namespace kavlo
