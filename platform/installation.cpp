#include "platform/installation.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/error.h"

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

std::string code_setting(const char* name) {
  const std::string value = setting(name);
  return operator_code(value).value_or(value);
}

}  // namespace

std::optional<std::string> operator_code(std::string_view typed) {
  const auto is_blank = [](char character) { return character == ' ' || character == '\t'; };
  while (!typed.empty() && is_blank(typed.front())) typed.remove_prefix(1);
  while (!typed.empty() && is_blank(typed.back())) typed.remove_suffix(1);
  std::string code(typed);
  for (char& character : code) {
    if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
  }
  const auto is_plain = [](char character) {
    return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z');
  };
  if (code.size() != 3 || !std::ranges::all_of(code, is_plain)) return std::nullopt;
  return code;
}

bool is_password_constant(std::string_view text) {
  const auto is_digit = [](char character) { return character >= '0' && character <= '9'; };
  const auto fits = [&](char character) {
    return is_digit(character) || std::string_view("+-. ").find(character) != std::string_view::npos;
  };
  return std::ranges::all_of(text, fits) && std::ranges::any_of(text, is_digit);
}

Installation Installation::from_environment() {
  std::error_code ignored;
  return {
      .own_folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path(),
      .chain_file = setting("KAVLO_CHAIN"),
      .sibling_folders = list_setting("KAVLO_PROGRAMS", ':'),
      .printer = setting("KAVLO_PRINTER"),
      .spooler = setting("KAVLO_SPOOLER", Installation{}.spooler),
      .queues = list_setting("KAVLO_QUEUES", ','),
      .support_operator = code_setting("KAVLO_SUPPORT_OPERATOR"),
      .txnpatch_constant = setting("KAVLO_TXNPATCH_CONSTANT"),
      .balpatch_constant = setting("KAVLO_BALPATCH_CONSTANT"),
      .temporary_folder = setting("TMPDIR", Installation{}.temporary_folder),
  };
}

std::vector<std::string> Installation::program_folders() const {
  std::vector<std::string> folders = sibling_folders;
  folders.push_back(own_folder);
  std::erase(folders, "");
  return folders;
}

void Installation::check_for_sign_on() const {
  if (!support_operator.empty() && !operator_code(support_operator)) {
    throw Failure(Error::kIllegalValue, "KAVLO_SUPPORT_OPERATOR",
                  "\"" + support_operator + "\" is not an operator's code of three digits or letters");
  }
  for (const auto& [name, constant] : {std::pair{"KAVLO_TXNPATCH_CONSTANT", &txnpatch_constant},
                                       std::pair{"KAVLO_BALPATCH_CONSTANT", &balpatch_constant}}) {
    if (!constant->empty() && !is_password_constant(*constant)) {
      throw Failure(Error::kIllegalValue, name, "\"" + *constant + "\" is not a number");
    }
  }
  std::error_code ignored;
  if (!std::filesystem::is_directory(temporary_folder, ignored)) {
    throw Failure(Error::kFileNotFound, "TMPDIR",
                  temporary_folder + " is not a folder, and the sign-on keeps its chain file there");
  }
}

}  // namespace kavlo
