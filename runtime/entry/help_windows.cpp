/*
 * Puts help together from a program's topics, its notes and the field definition, and shows it in
 * windows. Paragraphs are gathered, wrapped and cut before a window is opened, since its height
 * depends on them. Field help then goes one of two ways: with a starting choice it ends in
 * pick_from_list(), whose code goes back to the caller; otherwise it waits for a key and gives
 * nothing.
 */
#include "runtime/entry/help_windows.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "runtime/text.h"

namespace kavlo {
namespace {

using Paragraphs = std::vector<std::string>;

constexpr std::size_t kWidth = 72;
constexpr int kMostLines = 21;
constexpr int kListLines = 7;
constexpr std::string_view kAnyKey = "Press any key to go on";

constexpr std::string_view kKeysText =
    "In a field, <Enter>, <Tab> and <Down> go forward and <Up> goes back; <F7> passes over the rest of the row and "
    "<F9> over the rest of the form. Typing replaces the value; <Left>, <Right>, <Home> or <End> first lets you edit "
    "it. <?> explains the field. <Esc> abandons the entry.";

std::string kind_of(const FieldDefinition& field) {
  const std::string length = std::to_string(field.length);
  switch (field.type) {
    case FieldType::kText:
      return field.length == 1 ? "One character" : join("Up to ", length, " characters");
    case FieldType::kNumber:
      return join("A number of up to ", length, " characters",
                  field.decimals != 0 ? join(", with ", std::to_string(std::abs(field.decimals)), " decimals") : "");
    case FieldType::kMonth:
      return "A month";
    case FieldType::kDay:
      return "A day";
    default:
      return "A year";
  }
}

// A number of length 5 with 2 decimals and a max of 100 reads "A number of up to 5 characters,
// with 2 decimals, from the lowest to 100. May be left blank."
std::string limits_of(const FieldDefinition& field) {
  std::string text = kind_of(field);
  if (!field.max.empty()) text += join(", from ", field.min.empty() ? "the lowest" : field.min, " to ", field.max);
  if (!field.allowed.empty()) text += ", one of";
  for (const std::string& code : lib_prepare_allowed(field.allowed, field.length)) text += ' ' + code;
  text += field.required ? ". Required." : ". May be left blank.";
  if (!is_blank(field.default_value)) text += join(" Default: ", field.default_value);
  return text;
}

// No more than `most` lines.
Paragraphs laid_out(const Paragraphs& paragraphs, int most, bool spaced) {
  Paragraphs lines;
  for (const std::string& paragraph : paragraphs) {
    // No blank line goes ahead of the first paragraph or of an empty one, such as a note that was
    // not given.
    if (spaced && !lines.empty() && !paragraph.empty()) lines.emplace_back();
    for (std::string& line : wrapped(paragraph, kWidth)) lines.push_back(std::move(line));
  }
  // Cuts from the end, so the paragraphs added last are the first to go. The minimum keeps
  // resize() from padding a short text.
  lines.resize(std::min<std::size_t>(lines.size(), most));
  return lines;
}

void print_lines(Window& window, const Paragraphs& lines) {
  for (int line = 0; line < std::ssize(lines); ++line) window.print(line, lines[line]);
}

void show_until_key(Display& display, WindowColors colors, std::string_view title, const Paragraphs& lines, int row) {
  Window window(display, colors, static_cast<int>(lines.size()), kWidth, row);
  window.label(title, kAnyKey);
  print_lines(window, lines);
  display.wait_key();
}

std::optional<Choice> nearest_choice(Choices& choices, const FieldDefinition& field, std::string_view value) {
  const ValueFormat format{field.type, field.length, std::abs(field.decimals), field.fill, field.align};
  // A value that lib_check_value() gives nothing for is looked up as an empty text, and when
  // from() finds nothing the last choice serves. If that is missing too, the help appears without
  // a list.
  const std::optional<Choice> found = choices.from(lib_check_value(format, value).value_or(""));
  return found ? found : choices.last();
}

}  // namespace

void lib_field_prompt(Display& display, const HelpFile& help, int field_no) {
  const Paragraphs topic = help.topic(field_no);
  // Cleared even without a topic, or the prompt of an earlier field would stay.
  display.clear_row(25);
  if (!topic.empty()) lib_show_message(display, 25, topic.front());
}

std::optional<std::string> lib_field_help(Display& display, WindowColors colors, const HelpFile& help,
                                          const HelpRequest& request, const FieldDefinition& field,
                                          std::string_view value) {
  Paragraphs paragraphs = help.topic(request.help_number);
  paragraphs.push_back(request.note);
  paragraphs.push_back(limits_of(field));
  // Leaves room for the list and a line above it: 21 - 7 - 1 = 13 lines of text at most, whether
  // or not a list follows.
  const Paragraphs lines = laid_out(paragraphs, kMostLines - kListLines - 1, false);

  const std::optional<Choice> start = request.choices ? nearest_choice(*request.choices, field, value) : std::nullopt;
  if (!start) {
    show_until_key(display, colors, "About this field", lines, field.place.row);
    return std::nullopt;
  }
  const int first_list_line = static_cast<int>(lines.size()) + 1;
  Window window(display, colors, first_list_line + kListLines, kWidth, field.place.row);
  window.label("About this field", "<Up>/<Down>/<PgUp>/<PgDn>=Move   <Enter>=Pick   <Esc>=Exit");
  print_lines(window, lines);
  return pick_from_list(window, first_list_line, kListLines, *request.choices, *start);
}

void lib_general_help(Display& display, WindowColors colors, const HelpFile& help, std::string_view note) {
  Paragraphs paragraphs = help.topic(HelpFile::kProgramTopic);
  paragraphs.emplace_back(note);
  paragraphs.emplace_back(kKeysText);
  show_until_key(display, colors, "About this program", laid_out(paragraphs, kMostLines, true), 2);
}

}  // namespace kavlo
