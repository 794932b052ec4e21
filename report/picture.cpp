/*
 * Fills a line picture in one pass from left to right: literal text is copied up to the next
 * field, one item fills that field, and the field is then cut from the front of the picture. The
 * helpers therefore look at the front of what is left. The first characters there decide whether
 * the field takes a number or a text, and the item has to agree.
 */
#include "report/picture.h"

#include <stdexcept>

#include "runtime/text.h"

namespace kavlo {
namespace {

struct NumberField {
  std::size_t width = 0;
  int decimals = 0;
  bool grouped = false;
  bool currency = false;
};

// A single "$" is plain text; two of them open a number field, even with no "#" behind them.
bool begins_number(std::string_view picture) { return picture.starts_with('#') || picture.starts_with("$$"); }

// How much of the picture comes before its next field.
std::size_t literal_length(std::string_view picture) {
  std::size_t length = 0;
  for (; length < picture.size(); ++length) {
    const char character = picture[length];
    if (character == '\\' || character == '!' || begins_number(picture.substr(length))) break;
  }
  return length;
}

// A comma or a point belongs to the field only with a "#" right behind it, so in "##." the point
// stays literal. "##,###.##" gives width 9, 2 decimals and grouping.
NumberField number_field(std::string_view picture) {
  NumberField field{.currency = picture.starts_with("$$")};
  field.width = field.currency ? 2 : 0;
  const auto follows = [&](std::string_view text) { return picture.substr(field.width).starts_with(text); };
  for (; follows("#") || follows(",#"); ++field.width) field.grouped = field.grouped || follows(",");
  if (follows(".#")) {
    for (++field.width; follows("#"); ++field.width) ++field.decimals;
  }
  return field;
}

// With "##,###.##", 1234.5 becomes "1234.50", then "1,234.50", and gets one blank in front. The
// width is compared last, because commas and the currency sign take room too; both go in behind a
// minus sign.
void append_number(std::string& line, const NumberField& field, Decimal number) {
  std::string text = fixed_text(number, field.decimals);
  const std::size_t first_digit = text.starts_with('-') ? 1 : 0;
  if (field.grouped) {
    std::size_t group_end = text.size() - (field.decimals > 0 ? field.decimals + 1 : 0);
    while (group_end > first_digit + 3) text.insert(group_end -= 3, 1, ',');
  }
  if (field.currency) text.insert(first_digit, 1, '$');

  if (text.size() > field.width) {
    line += '%';
  } else {
    line.append(field.width - text.size(), ' ');
  }
  line += text;
}

// Gives the width of the field at the front of the picture.
std::size_t append_item(std::string& line, std::string_view picture, const PictureItem& item) {
  if (begins_number(picture) != std::holds_alternative<Decimal>(item.value)) {
    throw std::logic_error("A line picture was given the wrong kind of item.");
  }
  if (begins_number(picture)) {
    const NumberField field = number_field(picture);
    append_number(line, field, std::get<Decimal>(item.value));
    return field.width;
  }

  // The search starts at 1 to pass the opening backslash.
  const std::size_t last = picture.starts_with('!') ? 0 : picture.find('\\', 1);
  if (last == std::string_view::npos) throw std::logic_error("A line picture has a text field without an end.");
  const std::size_t width = last + 1;
  const std::string_view text = std::get<std::string_view>(item.value).substr(0, width);
  line.append(text).append(width - text.size(), ' ');
  return width;
}

}  // namespace

void fill_picture(std::string& line, std::string_view picture, std::initializer_list<PictureItem> items) {
  const auto copy_literal = [&] {
    const std::size_t length = literal_length(picture);
    line.append(picture.substr(0, length));
    picture.remove_prefix(length);
  };
  for (const PictureItem& item : items) {
    copy_literal();
    if (picture.empty()) throw std::logic_error("A line picture was given too many items.");
    picture.remove_prefix(append_item(line, picture, item));
  }
  copy_literal();
  // copy_literal stops only at a field or at the end, so anything left here is a field without an
  // item.
  if (!picture.empty()) throw std::logic_error("A line picture was given too few items.");
}

}  // namespace kavlo
