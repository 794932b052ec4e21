// Shows on its screen how many keys the terminal has read, and the number of the last, until it is told to go.

#include <string>

#include "platform/platform.h"

int main() {
  return kavlo::run_on_system([](const kavlo::Platform& platform) -> int {
    kavlo::ScreenImage image;
    std::string text = "Ready";
    for (int count = 1;; ++count) {
      for (std::size_t column = 0; column < image.cells[0].size(); ++column) {
        image.cells[0][column].character = column < text.size() ? text[column] : ' ';
      }
      platform.terminal.show(image);
      const std::optional<kavlo::Key> key = platform.terminal.read_key(std::nullopt);
      text = "Key " + std::to_string(count) + " is " + std::to_string(static_cast<int>(key.value())) + '.';
    }
  });
}
