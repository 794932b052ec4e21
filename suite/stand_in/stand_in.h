#pragma once

#include <string>
#include <string_view>

#include "shell/program.h"

namespace kavlo {

// What the stand-ins for the sibling programs have in common: their look, and the way back to the menu.
class StandIn : public Program {
 public:
  using Program::Program;

 protected:
  // The rows between the frame and the status lines.
  static constexpr int kFirstRow = 3;
  static constexpr int kLastRow = 23;

  // An empty screen under this title, and the keys that work on row 25. What stands in angle brackets is lit.
  void begin_screen(std::string_view title, std::string_view keys);

  // A rule across a row, with a text set into it.
  void show_rule(int row, std::string_view text = {});

  // On row 24: where printed output goes, or where it has just gone.
  void show_printer_note();

  // Before a report is loaded, so that the next printer note can tell whether it has printed anything.
  void watch_printer();

  [[noreturn]] void load_menu();

 private:
  // Tries the menu, once.
  void exit_point() override;

  [[nodiscard]] std::string printer_path() const;
  [[nodiscard]] std::string printer_size() const;

  bool tried_menu_ = false;
  bool has_printed_ = false;
};

// The whole main function of a stand-in that is installed under several names.
template <typename TheProgram>
int run_named_program(std::string_view path) {
  const std::string name(path.substr(path.rfind('/') + 1));
  return run_on_system([&name](const Platform& platform) { return TheProgram(platform, name).run(); });
}

}  // namespace kavlo
