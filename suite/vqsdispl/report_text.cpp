#include "suite/vqsdispl/report_text.h"

#include <fcntl.h>

#include <algorithm>

namespace kavlo {
namespace {

// No report has such lines. Anything longer counts as several, so that no step has to read far.
constexpr std::size_t kLongestLine = 1024;

}  // namespace

ReportText::ReportText(const std::string& path) {
  if (file_exists(path)) file_.emplace(path, O_RDONLY | O_NONBLOCK);
}

std::optional<ReportText::Line> ReportText::line_at(Offset start) const {
  if (!file_ || start >= size()) return std::nullopt;
  const std::string bytes = file_->read_at(start, kLongestLine);
  const std::size_t end = bytes.find('\n');
  if (end == std::string::npos) return Line{bytes, start + std::ssize(bytes)};
  return Line{bytes.substr(0, end), start + static_cast<Offset>(end) + 1};
}

ReportText::Offset ReportText::moved(Offset start, int lines) const {
  for (; lines < 0; ++lines) start = line_before(start);
  for (; lines > 0; --lines) start = line_at(start).value_or(Line{"", start}).next;
  return start;
}

ReportText::Offset ReportText::line_before(Offset start) const {
  if (!file_ || start <= 0) return 0;
  const Offset from = std::max<Offset>(start - static_cast<Offset>(kLongestLine), 0);
  // The last byte is left out: it is that line's own line feed.
  const std::size_t end = file_->read_at(from, start - from - 1).rfind('\n');
  return end == std::string::npos ? from : from + static_cast<Offset>(end) + 1;
}

}  // namespace kavlo
