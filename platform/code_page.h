#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavlo {

// What a byte of code page 437 looks like. Control bytes have glyphs too, so no data can steer the terminal.
wchar_t glyph_of(char byte);

// The byte that an operator's keystroke stands for, if the code page has it.
std::optional<char> byte_of(wchar_t character);

// The glyphs of a text, in UTF-8.
std::string to_utf8(std::string_view bytes);

}  // namespace kavlo
