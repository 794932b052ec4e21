#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "shell/chain_block.h"

namespace kavlo {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The chain block with which a sign-on begins, from the words of the command line. An option given twice counts as it
// was given last. Throws UsageError.
ChainBlock sign_on_block(const std::vector<std::string>& words);

}  // namespace kavlo
