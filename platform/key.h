#pragma once

namespace kavlo {

// A key as the PC keyboard reports it: a character of code page 437, or the scan code of an extended key.
enum class Key : int {
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kEsc = 27,

  kExtended = 256,  // every extended key is this plus its scan code
  kBackTab = kExtended + 15,
  kF1 = kExtended + 59,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kHome = kExtended + 71,
  kUp = kExtended + 72,
  kPgUp = kExtended + 73,
  kLeft = kExtended + 75,
  kRight = kExtended + 77,
  kEnd = kExtended + 79,
  kDown = kExtended + 80,
  kPgDn = kExtended + 81,
  kIns = kExtended + 82,
  kDel = kExtended + 83,
  kShiftF1 = kExtended + 84,
  kShiftF2,
  kF11 = kExtended + 133,
  kF12,
};

constexpr Key character_key(char character) { return Key{static_cast<unsigned char>(character)}; }

constexpr Key extended_key(unsigned char scan_code) { return Key{static_cast<int>(Key::kExtended) + scan_code}; }

// The key's character; the zero byte for an extended key.
constexpr char character_of(Key key) { return key < Key::kExtended ? static_cast<char>(key) : '\0'; }

// Whether the key types something that can stand in a field.
constexpr bool is_printable(Key key) { return key >= character_key(' ') && key < Key::kExtended && key != Key{127}; }

}  // namespace kavlo
