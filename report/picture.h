#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/decimal.h"
#include "shell/money.h"

// A line picture is text with fields in it, which the items fill from left to right:
//
//   \   \      a text, left-aligned, and cut or filled to the width of the field with both backslashes
//   !          the first character of a text
//   ##,###.##  a number, right-aligned and rounded half away from zero; a comma asks for thousands grouping
//   $$#.##     the same behind a floating currency sign
//
// A number that is too wide is never cut: it prints whole, behind a "%", and pushes the line to the right.
namespace kavlo {

// A text, a record field, an amount or a whole number.
struct PictureItem {
  template <std::convertible_to<std::string_view> Text>
  PictureItem(const Text& text) : value(std::string_view(text)) {}
  PictureItem(Decimal number) : value(number) {}
  PictureItem(Money amount) : value(Decimal(amount)) {}
  PictureItem(int number) : value(Decimal{number}) {}
  PictureItem(char) = delete;  // it would print as a number

  std::variant<std::string_view, Decimal> value;
};

// Appends the filled picture to `line`. Items that do not match the fields are a mistake in the program, and throw
// std::logic_error.
void fill_picture(std::string& line, std::string_view picture, std::initializer_list<PictureItem> items);

template <typename... Items>
std::string format_using(std::string_view picture, const Items&... items) {
  std::string line;
  fill_picture(line, picture, {items...});
  return line;
}

}  // namespace kavlo
