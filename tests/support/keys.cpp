/*
 * Translates a readable key script into keys, and a key into the bytes that a terminal would send
 * for it. Both directions use one table, so a key added there can be scripted and sent alike; keys
 * outside it are single characters.
 */
#include "tests/support/keys.h"

#include <algorithm>
#include <stdexcept>

#include "platform/code_page.h"

namespace kavlo {
namespace {

struct NamedKey {
  std::string_view name;
  Key key;
  std::string_view bytes;
};

constexpr NamedKey kNamedKeys[] = {
    {"<Enter>", Key::kEnter, "\r"},
    {"<Esc>", Key::kEsc, "\33"},
    {"<Tab>", Key::kTab, "\t"},
    {"<BackTab>", Key::kBackTab, "\33[Z"},
    {"<Backspace>", Key::kBackspace, "\177"},
    {"<Ctrl-C>", Key{3}, "\3"},
    {"<Up>", Key::kUp, "\33[A"},
    {"<Down>", Key::kDown, "\33[B"},
    {"<Right>", Key::kRight, "\33[C"},
    {"<Left>", Key::kLeft, "\33[D"},
    {"<Home>", Key::kHome, "\33[1~"},
    {"<End>", Key::kEnd, "\33[4~"},
    {"<Ins>", Key::kIns, "\33[2~"},
    {"<Del>", Key::kDel, "\33[3~"},
    {"<PgUp>", Key::kPgUp, "\33[5~"},
    {"<PgDn>", Key::kPgDn, "\33[6~"},
    {"<F1>", Key::kF1, "\33[[A"},
    {"<F2>", Key::kF2, "\33[[B"},
    {"<F3>", Key::kF3, "\33[[C"},
    {"<F4>", Key::kF4, "\33[[D"},
    {"<F5>", Key::kF5, "\33[[E"},
    {"<F6>", Key::kF6, "\33[17~"},
    {"<F7>", Key::kF7, "\33[18~"},
    {"<F8>", Key::kF8, "\33[19~"},
    {"<F9>", Key::kF9, "\33[20~"},
    {"<F10>", Key::kF10, "\33[21~"},
    {"<F11>", Key::kF11, "\33[23~"},
    {"<F12>", Key::kF12, "\33[24~"},
    {"<Shift-F1>", Key::kShiftF1, "\33[25~"},
    {"<Shift-F2>", Key::kShiftF2, "\33[26~"},
};

}  // namespace

std::vector<Key> keys_of(std::string_view script) {
  std::vector<Key> keys;
  while (!script.empty()) {
    // Names end in '>', so "<F1>" cannot match the start of "<F10>" and the order of the table
    // does not matter.
    const auto* named = std::ranges::find_if(kNamedKeys, [&](const auto& key) { return script.starts_with(key.name); });
    const bool is_named = named != std::end(kNamedKeys);
    // A '<' that begins no known name is an error, not a character, so a misspelt name stops the
    // test at once.
    if (!is_named && script.front() == '<') throw std::invalid_argument("unknown key in " + std::string(script));
    keys.push_back(is_named ? named->key : character_key(script.front()));
    script.remove_prefix(is_named ? named->name.size() : 1);
  }
  return keys;
}

std::string console_bytes(Key key) {
  const auto* named = std::ranges::find(kNamedKeys, key, &NamedKey::key);
  // One character may become several bytes here, as it is sent in UTF-8.
  return named != std::end(kNamedKeys) ? std::string(named->bytes) : to_utf8(std::string(1, character_of(key)));
}

}  // namespace kavlo
