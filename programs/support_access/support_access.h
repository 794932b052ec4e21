#pragma once

#include <string_view>

#include "screen/screen_hooks.h"
#include "shell/console.h"

// The patch screens write to the books unchecked, so only the support operator may use them, and only with the day's
// password. Both are settings of the installation; where they are not set, nobody is admitted.
namespace kavlo {

// Error 88 for anybody else.
void require_support_operator(std::string_view oper_code, std::string_view support_operator);

// Warns, and refuses if the operator then presses Esc. Otherwise it asks for the password: a letter, the day of the
// month plus `constant`, and a letter. A wrong one is error 98, 99 or 88.
Answer ask_support_password(Console& console, int day_of_month, std::string_view constant);

}  // namespace kavlo
