#pragma once

#include <string>
#include <string_view>

#include "runtime/text.h"
#include "shell/number_text.h"

namespace kavlo {

// The codes from one limit through another, compared as plain texts. An upper limit left blank lets every code in.
class Range {
 public:
  Range() = default;

  // The two limits in the report options. Options that stop short of a limit leave it blank.
  static Range at(std::string_view report_options, std::size_t from_position, std::size_t thru_position,
                  std::size_t width) {
    Range range;
    range.from_ = left_aligned(slice(report_options, from_position, width), width);
    range.thru_ = left_aligned(slice(report_options, thru_position, width), width);
    range.highest_ = is_blank(range.thru_) ? fill_high_values(range.thru_) : range.thru_;
    return range;
  }

  // As the operator gave them, which is how a heading shows them.
  [[nodiscard]] const std::string& from() const { return from_; }
  [[nodiscard]] const std::string& thru() const { return thru_; }

  [[nodiscard]] bool is_all() const { return is_blank(from_) && is_blank(thru_); }

  [[nodiscard]] bool begins_after(std::string_view code) const { return code < from_; }
  [[nodiscard]] bool ends_before(std::string_view code) const { return code > highest_; }
  [[nodiscard]] bool holds(std::string_view code) const { return !begins_after(code) && !ends_before(code); }

 private:
  std::string from_;
  std::string thru_;
  std::string highest_;
};

}  // namespace kavlo
