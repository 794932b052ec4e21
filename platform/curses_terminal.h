#pragma once

#include <memory>

#include "platform/terminal.h"

namespace kavlo {

// Takes over the terminal on standard input and output, and puts it back as it was when destroyed. Throws
// std::runtime_error when there is no usable terminal.
std::unique_ptr<Terminal> open_terminal();

}  // namespace kavlo
