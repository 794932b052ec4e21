/*
 * Lets the operator scroll through choices and look one up by typing. ListView holds just the rows
 * in view and asks Choices for the neighbour of its first or last row when it needs another.
 * pick_from_list() draws, takes a key and moves the view until Enter or Esc.
 */
#include "runtime/entry/pick_list.h"

#include <deque>
#include <utility>

#include "runtime/text.h"

namespace kavlo {
namespace {

// The choices in view, of which one is highlighted.
class ListView {
 public:
  ListView(Choices& choices, int lines) : choices_(choices), lines_(static_cast<std::size_t>(lines)) {}

  [[nodiscard]] const std::string& code() const { return shown_[current_].code; }

  // Without a choice the view stays as it was. Rows are added below first, and above only if the
  // list ends too soon: with 7 lines, the third from last gets 2 below and 4 above.
  void jump_to(std::optional<Choice> choice) {
    if (!choice) return;
    shown_ = {std::move(*choice)};
    current_ = 0;
    while (shown_.size() < lines_ && extend_down()) continue;
    while (shown_.size() < lines_ && extend_up()) continue;
  }

  void move_down(int steps) {
    for (; steps > 0 && (current_ + 1 < shown_.size() || extend_down()); --steps) ++current_;
    // Each row dropped at the top lowers the index as well, so the highlight stays on the same
    // choice.
    for (; shown_.size() > lines_; --current_) shown_.pop_front();
  }

  void move_up(int steps) {
    for (; steps > 0 && (current_ > 0 || extend_up()); --steps) --current_;
    while (shown_.size() > lines_) shown_.pop_back();
  }

  void draw(Window& window, int first_line) const {
    // Runs over all the lines, so that those without a choice are printed empty.
    for (std::size_t index = 0; index < lines_; ++index) {
      const std::string text = index < shown_.size() ? join(' ', shown_[index].code, "  ", shown_[index].name) : "";
      window.print(first_line + static_cast<int>(index), text, index == current_);
    }
  }

 private:
  bool extend_down() {
    const std::optional<Choice> next = choices_.after(shown_.back().code);
    if (next) shown_.push_back(*next);
    return next.has_value();
  }

  bool extend_up() {
    const std::optional<Choice> previous = choices_.before(shown_.front().code);
    if (!previous) return false;
    shown_.push_front(*previous);
    // Keeps the highlight on its choice, now one row further down; move_up() then steps back onto
    // the new row.
    ++current_;
    return true;
  }

  Choices& choices_;
  std::size_t lines_;
  std::deque<Choice> shown_;
  std::size_t current_ = 0;
};

}  // namespace

std::optional<std::string> pick_from_list(Window& window, int first_line, int lines, Choices& choices, Choice start) {
  ListView list(choices, lines);
  list.jump_to(std::move(start));
  for (std::string typed;;) {
    list.draw(window, first_line);
    const Key key = window.display().wait_key();
    if (is_printable(key)) {
      typed += upper_case(character_of(key));
    } else {
      // Any other key starts the search afresh. Home relies on this, as it looks up the emptied
      // text below.
      typed.clear();
    }
    switch (key) {
      case Key::kEnter:
        return list.code();
      case Key::kEsc:
        return std::nullopt;
      case Key::kDown:
      case Key::kPgDn:
        list.move_down(key == Key::kDown ? 1 : lines);
        break;
      case Key::kUp:
      case Key::kPgUp:
        list.move_up(key == Key::kUp ? 1 : lines);
        break;
      case Key::kEnd:
        list.jump_to(choices.last());
        break;
      default:
        // Typing A and then B looks up "A", then "AB". If nothing is found, the highlight stays
        // where it is.
        if (key == Key::kHome || is_printable(key)) list.jump_to(choices.from(typed));
    }
  }
}

}  // namespace kavlo
