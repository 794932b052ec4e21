#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavlo {

// Enough of the Linux console to read what curses draws on it. Colours are ignored.
class ConsoleEmulator {
 public:
  ConsoleEmulator();

  void feed(std::string_view bytes);

  // In UTF-8, a line for each row, without trailing blanks.
  [[nodiscard]] std::string screen() const;

 private:
  using Row = std::vector<std::string>;

  // Gives how many bytes it used; 0 when the sequence is not complete yet.
  std::size_t interpret(std::string_view bytes);
  std::size_t interpret_escape(std::string_view bytes);
  void control_sequence(char command, int first, int second);
  void put(std::string_view character);
  void line_feed();
  void scroll(int top, int lines);
  void erase(int row, int from, int to);

  std::vector<Row> rows_;
  int row_ = 0;
  int column_ = 0;
  int top_ = 0;
  int bottom_;
  bool wraps_ = true;
  std::string pending_;
};

}  // namespace kavlo
