/*
 * Turns the chain block into text and back through one table that pairs the name of a variable
 * with the member that holds it. Reading splits a line at its equals sign, looks up the name and
 * lets the type of the member choose the parser; writing walks the same table and lets the type
 * choose the formatter. Lines whose names are not in the table are kept aside, still escaped, and
 * written after the others.
 */
#include "shell/chain_block.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <variant>

#include "platform/error.h"
#include "platform/escapes.h"
#include "platform/files.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

struct Variable {
  std::string_view name;
  // The type of the member selects the overloads of parse_value and value_text when it is visited,
  // so a further type here needs one of each.
  std::variant<std::string ChainBlock::*, int ChainBlock::*, std::vector<int> ChainBlock::*> member;
};

// The order of the entries is the order of the lines written. Reading goes by name and takes them
// in any order. A member without an entry here would not survive a hand-over.
constexpr Variable kVariables[] = {
    {"CHAIN.STATE", &ChainBlock::state},
    {"CHAIN.TITLE", &ChainBlock::title},
    {"PROGRAM.NAME", &ChainBlock::program_name},
    {"CHAIN.NEXT", &ChainBlock::next},
    {"REPORT.OPTIONS", &ChainBlock::report_options},
    {"CHAIN.EXTRA", &ChainBlock::extra},
    {"PRINTER.ERROR.MSG", &ChainBlock::printer_error_msg},
    {"DATA.PATH", &ChainBlock::data_path},
    {"GL.ACTIVE", &ChainBlock::gl_active},
    {"AR.ACTIVE", &ChainBlock::ar_active},
    {"ENTRY.COLOR4", &ChainBlock::entry_color4},
    {"ENTRY.COLOR3", &ChainBlock::entry_color3},
    {"ENTRY.COLOR1", &ChainBlock::entry_color1},
    {"ENTRY.COLOR2", &ChainBlock::entry_color2},
    {"REPORT.EXTRA2", &ChainBlock::report_extra2},
    {"REPORT.EXTRA", &ChainBlock::report_extra},
    {"SHARED.SETTINGS", &ChainBlock::shared_settings},
    {"CHAIN.MENU", &ChainBlock::menu},
    {"EJECT.STRING", &ChainBlock::eject_string},
    {"PAGE.SETUP.STRING", &ChainBlock::page_setup_string},
    {"REPORT.END.STRING", &ChainBlock::report_end_string},
    {"CHAIN.PARAMETER", &ChainBlock::parameter},
    {"EXTRA.FG", &ChainBlock::extra_fg},
    {"EXTRA.BG", &ChainBlock::extra_bg},
    {"NORMAL.FG", &ChainBlock::normal_fg},
    {"NORMAL.BG", &ChainBlock::normal_bg},
    {"INPUT.FG", &ChainBlock::input_fg},
    {"INPUT.BG", &ChainBlock::input_bg},
    {"FILE.OPEN", &ChainBlock::file_open},
    {"FILE.DEFINITION", &ChainBlock::file_definition},
};

// A bad escape leaves the member empty and gives false, which makes the whole line a fault.
bool parse_value(const std::string& text, std::string& value) {
  const std::optional<std::string> bytes = unescaped(text);
  value = bytes.value_or("");
  return bytes.has_value();
}

bool parse_value(const std::string& text, int& value) {
  // Read as 16 bits although the member is an int: 32767 is accepted, while 32768 is out of range
  // and refused.
  std::int16_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  value = number;
  // An empty text counts as zero. Otherwise the number must use up the whole text, so "12x" is
  // refused, and so is " 12", as from_chars skips no blanks.
  return text.empty() || (error == std::errc() && end == text.data() + text.size());
}

bool parse_value(const std::string& text, std::vector<int>& values) {
  values.clear();
  std::istringstream list(text);
  // An empty item is zero, so "3,,7" gives 3, 0 and 7 and the later items keep their index. An
  // empty text gives an empty list, and a comma at the very end adds no item.
  for (std::string item; std::getline(list, item, ',');) {
    if (!parse_value(item, values.emplace_back())) return false;
  }
  return true;
}

std::string value_text(const std::string& value) { return escaped(value); }

std::string value_text(int value) { return std::to_string(value); }

std::string value_text(const std::vector<int>& values) {
  std::string list;
  for (const int value : values) list += (list.empty() ? "" : ",") + value_text(value);
  return list;
}

// Nothing when the line is of the form; otherwise what is wrong with it.
std::optional<std::string> parse_line(const std::string& line, ChainBlock& block) {
  // Only the first equals sign divides the line: "CHAIN.EXTRA=a=b" gives the value "a=b".
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) {
    return line.empty() ? std::nullopt : std::optional<std::string>("is not of the form NAME=value");
  }
  const std::string name = line.substr(0, equals);
  const std::string value = line.substr(equals + 1);
  for (const Variable& variable : kVariables) {
    if (variable.name != name) continue;
    // The value is stored at once, so when a name occurs twice the later line wins.
    if (std::visit([&](auto member) { return parse_value(value, block.*member); }, variable.member)) return {};
    return join("holds a value that ", name, " cannot have");
  }
  // Kept as it stands, without a check of its escapes, so that it passes on unchanged. A bad
  // escape here is no fault of the line; it only makes other() give an empty text.
  block.others.emplace_back(name, value);
  return {};
}

// Error 245, as for a program that nobody has handed a block, but naming the line.
ChainBlock parse_text(std::string_view text, const std::string& path) {
  ChainBlock block;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (const std::optional<std::string> fault = parse_line(line, block)) {
      throw Failure(Error::kNotLoadedBySuite, path,
                    join("Line ", std::to_string(number), " of the chain file ", *fault, '.'));
    }
  }
  return block;
}

}  // namespace

// Shares the parser with read(), but drops the Failure and with it the number of the bad line, so
// the path can be left empty.
std::optional<ChainBlock> ChainBlock::parse(std::string_view text) {
  try {
    return parse_text(text, "");
  } catch (const Failure&) {
    return std::nullopt;
  }
}

// A newline within a value is written as an escape, which keeps each variable on one line for the
// parser.
std::string ChainBlock::to_text() const {
  std::string text;
  for (const Variable& variable : kVariables) {
    const std::string value = std::visit([this](auto member) { return value_text(this->*member); }, variable.member);
    text += join(variable.name, '=', value, '\n');
  }
  for (const auto& [name, value] : others) text += join(name, '=', value, '\n');
  return text;
}

ChainBlock ChainBlock::read(const std::string& path) {
  const std::optional<std::string> text = read_file(path);
  return text ? parse_text(*text, path) : ChainBlock();
}

void ChainBlock::write(const std::string& path) const { replace_file(path, to_text(), Durability::kCached); }

std::string ChainBlock::other(std::string_view name) const {
  // Searched from the back, so that the last of several lines with one name counts, as it does for
  // the variables in the table.
  const auto found = std::find_if(others.rbegin(), others.rend(), [&](const auto& line) { return line.first == name; });
  return found == others.rend() ? "" : unescaped(found->second).value_or("");
}

void ChainBlock::set_other(std::string_view name, std::string_view value) {
  // Every line of that name goes first, so the new value cannot be shadowed by an old one, and it
  // takes its place at the end.
  std::erase_if(others, [&](const auto& line) { return line.first == name; });
  if (!value.empty()) others.emplace_back(name, escaped(value));
}

}  // namespace kavlo
