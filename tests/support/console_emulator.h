#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kavlo {

// Enough of the Linux console to read what curses draws on it, and of the alternate screen of other terminals. Colours
// are ignored.
class ConsoleEmulator {
 public:
  static constexpr int kAlternateScreen = 1049;

  ConsoleEmulator();

  void feed(std::string_view bytes);

  // In UTF-8, a line for each row, without trailing blanks.
  [[nodiscard]] std::string screen() const;

  // Whether a mode such as 1049, the alternate screen, is set, as by "ESC [ ? 1049 h". Wrapping at the end of a line,
  // 7, and the cursor, 25, are on at first.
  [[nodiscard]] bool private_mode(int mode) const { return private_modes_.contains(mode); }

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
  void set_private_modes(std::string_view modes, bool set);
  void switch_screen(bool to_alternate);

  std::vector<Row> rows_;
  int row_ = 0;
  int column_ = 0;
  int top_ = 0;
  int bottom_;
  std::vector<Row> other_rows_;  // the normal screen while the alternate one is shown, and the other way round
  int other_row_ = 0;
  int other_column_ = 0;
  std::set<int> private_modes_{7, 25};
  std::string pending_;
};

}  // namespace kavlo
