#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/files.h"

namespace kavlo {

// The lines of a report file, known by the offsets at which they begin. Only what is asked for is read, so the size of
// the file does not matter, and neither does a change to it. A missing file has no lines.
class ReportText {
 public:
  using Offset = std::int64_t;

  struct Line {
    std::string text;
    Offset next;
  };

  explicit ReportText(const std::string& path);

  [[nodiscard]] Offset size() const { return file_ ? file_->size() : 0; }

  // Nothing at the end of the file.
  [[nodiscard]] std::optional<Line> line_at(Offset start) const;

  // The line that many lines further on, or back for a negative count. It stops at either end of the file.
  [[nodiscard]] Offset moved(Offset start, int lines) const;

 private:
  [[nodiscard]] Offset line_before(Offset start) const;

  std::optional<Descriptor> file_;
};

}  // namespace kavlo
