#pragma once

#include <string>
#include <string_view>

#include "runtime/text.h"
#include "shell/number_text.h"

namespace kavlo {

// The codes from one limit through another, compared as plain texts.
class Range {
 public:
  Range() = default;

  // The two limits in the report options. Options that stop short of a limit leave it blank, and an upper limit left
  // blank lets every code in.
  static Range at(std::string_view report_options, std::size_t from_position, std::size_t thru_position,
                  std::size_t width) {
    Range range = exactly_at(report_options, from_position, thru_position, width);
    if (is_blank(range.thru_)) range.highest_ = fill_high_values(range.thru_);
    return range;
  }

  // For limits that the options program fills in itself: a blank one is a limit like any other.
  static Range exactly_at(std::string_view report_options, std::size_t from_position, std::size_t thru_position,
                          std::size_t width) {
    Range range;
    range.from_ = left_aligned(slice(report_options, from_position, width), width);
    range.thru_ = range.highest_ = left_aligned(slice(report_options, thru_position, width), width);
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

// The months from one through another. The report options give them as MMYY, and records hold them as YYMM.
class PeriodRange {
 public:
  PeriodRange() = default;

  static PeriodRange at(std::string_view report_options, std::size_t from_position, std::size_t thru_position) {
    const Range given = Range::exactly_at(report_options, from_position, thru_position, 4);
    PeriodRange range;
    range.from_ = join(slice(given.from(), 3, 2), slice(given.from(), 1, 2));
    range.thru_ = join(slice(given.thru(), 3, 2), slice(given.thru(), 1, 2));
    return range;
  }

  // YYMM.
  [[nodiscard]] const std::string& from() const { return from_; }
  [[nodiscard]] const std::string& thru() const { return thru_; }

  [[nodiscard]] bool holds(std::string_view yymm) const { return yymm >= from_ && yymm <= thru_; }

 private:
  std::string from_;
  std::string thru_;
};

}  // namespace kavlo
