#include "platform/installation.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace kavlo {
namespace {

std::string setting(const char* name, const std::string& when_unset = "") {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : when_unset;
}

std::vector<std::string> list_setting(const char* name, char separator) {
  std::istringstream list(setting(name));
  std::vector<std::string> items;
  for (std::string item; std::getline(list, item, separator);) items.push_back(item);
  return items;
}

}  // namespace

Installation Installation::from_environment() {
  std::error_code ignored;
  return {
      .own_folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path(),
      .chain_file = setting("KAVLO_CHAIN"),
      .sibling_folders = list_setting("KAVLO_PROGRAMS", ':'),
      .printer = setting("KAVLO_PRINTER"),
      .spooler = setting("KAVLO_SPOOLER", Installation{}.spooler),
      .queues = list_setting("KAVLO_QUEUES", ','),
      .support_operator = setting("KAVLO_SUPPORT_OPERATOR"),
      .txnpatch_constant = setting("KAVLO_TXNPATCH_CONSTANT"),
      .balpatch_constant = setting("KAVLO_BALPATCH_CONSTANT"),
  };
}

std::vector<std::string> Installation::program_folders() const {
  std::vector<std::string> folders = sibling_folders;
  folders.push_back(own_folder);
  std::erase(folders, "");
  return folders;
}

}  // namespace kavlo
