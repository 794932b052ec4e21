#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kavlo {

// A program's help texts. In the file, a line such as "[3 4 5]" begins the topic of those help numbers, and "[0]" the
// one about the whole program. Each further line is a paragraph; the first is also the field's prompt.
class HelpFile {
 public:
  static constexpr int kProgramTopic = 0;
  static constexpr int kLastTopic = 200;

  HelpFile() = default;
  explicit HelpFile(std::string_view content);

  // Empty when the file has no such topic.
  [[nodiscard]] std::vector<std::string> topic(int help_number) const;

 private:
  std::map<int, std::vector<std::string>> topics_;
};

// Reads a program's help file from the working directory, or failing that from `own_folder`. One that cannot be read
// has no topics.
HelpFile lib_help_setup(std::string_view program_name, std::string_view own_folder);

}  // namespace kavlo
