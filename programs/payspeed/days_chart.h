#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "report/report_output.h"

namespace kavlo {

// Some payments, and the days that they took together.
struct DaysTally {
  void add(int payment_days) {
    ++count;
    days += payment_days;
  }

  // In whole days, and held within the scale. There must have been a payment.
  [[nodiscard]] int average() const;

  std::int64_t count = 0;
  std::int64_t days = 0;
};

// The payments of an account executive's clients, or of all clients.
struct DaysSummary {
  void add(const std::string& month, int days) {
    months[month].add(days);
    overall.add(days);
  }

  // Forgets the payments but keeps their months, which every later summary lists too.
  void start_again();

  std::map<std::string, DaysTally> months;  // by YYMM
  DaysTally overall;
};

// The lines of the chart, on which each average is marked along a scale from 10 to 180 days.
class DaysChart {
 public:
  explicit DaysChart(ReportOutput& output) : output_(output) {}

  void print_scale_heading();
  void print_month_line(std::string_view month, const DaysTally& payments);

  // The average over all months, and a rule below it.
  void print_average(const DaysTally& payments);

  void print_summary(std::string_view caption, const DaysSummary& summary);

 private:
  void print_mark(const DaysTally& payments, std::string_view mark);
  void close_line(std::string_view last_mark);

  ReportOutput& output_;
};

}  // namespace kavlo
