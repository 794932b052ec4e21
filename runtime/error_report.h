#pragma once

#include <string_view>

#include "platform/error.h"
#include "runtime/display.h"

namespace kavlo {

// Shows the error's number, its meaning, and the file and request in a window, and waits for any key.
void lib_report_error(Display& display, const Failure& failure, std::string_view oper_code);

// Tells of a further error on the status lines and gives the key with which the operator answers.
Key lib_error_prompt(Display& display, const Failure& failure);

}  // namespace kavlo
