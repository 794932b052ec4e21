#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavlo {

// What the installation sets in the environment. A setting that is absent is empty.
struct Installation {
  static Installation from_environment();

  // The folders in which a program is looked for, this program's own last.
  [[nodiscard]] std::vector<std::string> program_folders() const;

  // Refuses what kavlo cannot start with, in a Failure named after the setting: a support operator that is no
  // operator's code, a password constant that is no number, or a TMPDIR that is no folder. Left alone, the first two
  // would lock the support operator out.
  void check_for_sign_on() const;

  std::string own_folder;
  std::string chain_file;
  std::vector<std::string> sibling_folders;
  std::string printer;
  std::string spooler = "lp";
  std::vector<std::string> queues;  // by network printer number
  std::string support_operator;     // read as sign-on reads a code; as set when it is none, which is refused
  std::string txnpatch_constant;
  std::string balpatch_constant;
  std::string temporary_folder = "/tmp";  // TMPDIR
};

// An operator's code as sign-on reads it: trimmed and upper-cased, three digits or letters. Nothing for any other text.
std::optional<std::string> operator_code(std::string_view typed);

// Whether a patch screen's password constant is a number: digits, with a sign, a point and blanks if need be. Any other
// text would count as 0, and make the password a guessable one.
bool is_password_constant(std::string_view text);

}  // namespace kavlo
