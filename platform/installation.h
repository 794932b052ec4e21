#pragma once

#include <string>
#include <vector>

namespace kavlo {

// What the installation sets in the environment. A setting that is absent is empty.
struct Installation {
  static Installation from_environment();

  // The folders in which a program is looked for, this program's own last.
  [[nodiscard]] std::vector<std::string> program_folders() const;

  std::string own_folder;
  std::string chain_file;
  std::vector<std::string> sibling_folders;
  std::string printer;
  std::string spooler = "lp";
  std::vector<std::string> queues;  // by network printer number
  std::string support_operator;
  std::string txnpatch_constant;
  std::string balpatch_constant;
};

}  // namespace kavlo
