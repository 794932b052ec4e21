#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/display.h"
#include "shell/chain_block.h"
#include "shell/shared_settings.h"

namespace kavlo {

// The display in the operator's colours, with the suite's frame, and rows 24 and 25 as status lines.
class Console : public Display {
 public:
  // A wait for another workstation that is shorter than this passes unremarked, as the waits of one's own work do.
  static constexpr std::chrono::milliseconds kUnremarkedWait{500};

  Console(Terminal& terminal, const Clock& clock, std::function<void()> before_wait, const SharedSettings& settings,
          const ChainBlock& chain);

  void color_normal() { set_colors(settings_.normal); }
  void color_message() { set_colors(settings_.message); }
  void color_title() { set_colors(settings_.title); }
  void color_input() { set_colors(settings_.input); }

  void clear_screen();

  // An empty screen under the frame with the chain block's title. The cursor is left on row 3, column 1.
  void clear_and_frame();

  // Leaves the cursor on row 25, column 1, in the message colours.
  void clear_status_lines();

  // Centred, in the current colours: on the cursor's row, or on the row given.
  void show_message(std::string_view text);
  void show_message(int row, std::string_view text);

  // Blinking in the input colours, centred on a row or from a column. The normal colours follow.
  void show_blinking(int row, std::string_view text);
  void show_blinking(int row, int column, std::string_view text);

  // The text alone on the status lines, on row 25.
  void status_message(std::string_view text);

  // The same until Enter or Esc, which is the result, is pressed.
  Key status_message_wait(std::string_view text);

  // Every other key beeps.
  Key wait_enter_or_esc();

  // Waits for something that another workstation holds. `available` is tried at once and then every tenth of a second;
  // after a moment the status lines say what the wait is for, until it ends and they are put back. Esc gives up, and
  // the result is false. Ctrl-C and a lost terminal end the program here as anywhere else.
  [[nodiscard]] bool wait_for_other_workstation(std::string_view what, const std::function<bool()>& available);

  enum class Echo { kShown, kHidden };

  // A line typed at a place and ended with Enter. Backspace corrects it and Esc empties it. What is typed beyond the
  // edge of the screen counts, but is not shown.
  std::string read_line(int row, int column, Echo echo);

 private:
  const SharedSettings& settings_;
  const ChainBlock& chain_;
};

// The status lines of a wait for something that another workstation holds, for as long as it lasts. The screen is put
// back when it goes.
class OtherWorkstationMessage {
 public:
  OtherWorkstationMessage(Console& console, std::string_view what);

 private:
  SavedScreen beneath_;
};

}  // namespace kavlo
