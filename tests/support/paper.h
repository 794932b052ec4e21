#pragma once

#include <string_view>
#include <vector>

#include "tests/support/office.h"

namespace kavlo {

// The lines of each page of a report, without the first `heading_lines` of them.
std::vector<Lines> pages_of(std::string_view report, int heading_lines);

}  // namespace kavlo
