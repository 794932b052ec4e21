/*
 * Splits a help text into topics by number and looks for a program's help file in two places,
 * falling back to an empty HelpFile.
 */
#include "runtime/entry/help_file.h"

#include <filesystem>
#include <sstream>

#include "platform/error.h"
#include "platform/files.h"
#include "runtime/text.h"

namespace kavlo {

HelpFile::HelpFile(std::string_view content) {
  std::istringstream lines{std::string(content)};
  std::vector<int> numbers;
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.starts_with('[')) {
      std::istringstream heading(line.substr(1));
      numbers.clear();
      // Reading stops at the bracket: "3 4 5]" gives 3, 4 and 5. A heading without numbers leaves
      // the list empty, so its lines are dropped, as are those ahead of the first heading.
      for (int number = 0; heading >> number;) numbers.push_back(number);
    } else if (!is_blank(line)) {
      for (const int number : numbers) topics_[number].push_back(line);
    }
  }
}

std::vector<std::string> HelpFile::topic(int help_number) const {
  const auto found = topics_.find(help_number);
  return found != topics_.end() ? found->second : std::vector<std::string>();
}

HelpFile lib_help_setup(std::string_view program_name, std::string_view own_folder) {
  const std::filesystem::path name = join(program_name, ".HLP");
  for (const std::filesystem::path& path : {name, own_folder / name}) {
    // Caught for each path by itself, so a failure in the first place still lets the second be
    // tried.
    try {
      if (const std::optional<std::string> content = read_file(path)) return HelpFile(*content);
    } catch (const Failure&) {
      // The program works without help.
    }
  }
  return {};
}

}  // namespace kavlo
