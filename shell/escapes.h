#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text form of the chain file and of records: a byte outside 32 to 126, and the backslash, is written \xHH.
namespace kavlo {

std::string escaped(std::string_view bytes);

// Nothing when a backslash does not begin such an escape.
std::optional<std::string> unescaped(std::string_view text);

}  // namespace kavlo
