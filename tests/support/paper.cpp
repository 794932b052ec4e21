/*
 * Cuts a report into pages at its form feeds; text after the last one belongs to no page.
 */
#include "tests/support/paper.h"

#include <algorithm>

namespace kavlo {

std::vector<Lines> pages_of(std::string_view report, int heading_lines) {
  std::vector<Lines> pages;
  for (std::size_t end = 0; (end = report.find('\f')) != std::string_view::npos; report.remove_prefix(end + 1)) {
    const Lines lines = lines_of(report.substr(0, end));
    // A page shorter than its heading gives an empty page.
    pages.emplace_back(lines.begin() + std::min<std::ptrdiff_t>(heading_lines, std::ssize(lines)), lines.end());
  }
  return pages;
}

}  // namespace kavlo
