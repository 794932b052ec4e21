#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text form of the chain file and of records: a byte outside 32 to 126, and the backslash, is written \xHH.
namespace kavlo {

std::string escaped(std::string_view bytes);

// For a message to the terminal: the control bytes alone are written \xHH, so that a name cannot break a line or steer
// the terminal, and the rest stands as it is.
std::string controls_escaped(std::string_view text);

// Nothing when a backslash does not begin such an escape.
std::optional<std::string> unescaped(std::string_view text);

}  // namespace kavlo
