#pragma once

#include <memory>

#include "platform/terminal.h"

namespace kavlo {

// Takes over the terminal on standard input and output. Destroying it, Ctrl-C and a termination signal all put the
// terminal back as it was. Throws std::runtime_error when there is no usable terminal.
std::unique_ptr<Terminal> open_terminal();

}  // namespace kavlo
