#pragma once

#include <string_view>

#include "datafiles/record.h"
#include "runtime/handler/file_handler.h"
#include "shell/chain_block.h"

namespace kavlo {

// What all data files of a program share: the handler, the module switches and the dictionary.
class Books {
 public:
  Books(FileHandler& handler, ChainBlock& chain) : handler_(handler), chain_(chain) {}

  [[nodiscard]] FileHandler& handler() const { return handler_; }

  [[nodiscard]] bool is_active(Module module) const;

  // Makes the chain block's file definition from the dictionary entry named, and gives it. Error 244, with the old
  // definition kept, when the entry is missing or faulty.
  const std::string& build_file_definition(std::string_view entry_name);

  // The definition that a file made from this entry has, for holding the file to it when it is opened. Empty when the
  // dictionary, or the entry, is not there; error 244 when the entry is faulty. The dictionary's own is fixed.
  [[nodiscard]] std::string definition_to_open(std::string_view entry_name);

 private:
  FileHandler& handler_;
  ChainBlock& chain_;
};

}  // namespace kavlo
