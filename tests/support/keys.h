#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace kavlo {

// The keys of a script such as "0012<Enter><F9>": characters, and the names in the table in keys.cpp.
std::vector<Key> keys_of(std::string_view script);

// What the Linux console sends for a key.
std::string console_bytes(Key key);

}  // namespace kavlo
