/*
 * Draws the chart lines: a label, an average in days, and a mark set as far to the right as the
 * average is high. Each tally keeps a count and a sum of days, and divides only when printed.
 * Labels, bars and scale share fixed columns, so a change to one format has to be carried through
 * to the others.
 */
#include "programs/payspeed/days_chart.h"

#include <algorithm>

#include "runtime/text.h"
#include "shell/dates.h"

namespace kavlo {
namespace {

constexpr std::int64_t kFewestDays = 10;
constexpr std::int64_t kMostDays = 180;
constexpr std::size_t kCaptionWidth = 23;
constexpr std::size_t kBorderColumn = 129;

constexpr std::string_view kMonthLabel = R"(      \   \)";
constexpr std::string_view kAverage = "    ###     |";

// clang-format off
constexpr std::string_view kScaleHeads[] = {
    "---------------------- ------------------------------------------Number of Days to Pay from Invoice Date------------------------",
    "       Month    Days   10  + 20  + 30  + 40  + 50  + 60  + 70  + 80  + 90  +100  +110  +120  +130  +140  +150  +160  +170  +180",
    "---------------------- -------------+-----------------+-----------------+----------------+-----------------+-----------------+--",
};
constexpr std::string_view kRule =
    "------------------------------------+-----------------+-----------------+----------------+-----------------+-----------------+--|";
constexpr std::string_view kScaleLine =
    "                       10  + 20  + 30  + 40  + 50  + 60  + 70  + 80  + 90  +100  +110  +120  +130  +140  +150  +160  +170  +180";
// clang-format on

// The blanks before the mark: the scale has a step of three columns for every five days, and the nearest is taken.
std::size_t days_column(int average) { return 3 * ((average - 8) / 5); }

}  // namespace

// The division drops the fraction: 100 days over 3 payments give 33. An average of 4 is shown as
// 10, and one of 200 as 180.
int DaysTally::average() const { return static_cast<int>(std::clamp(days / count, kFewestDays, kMostDays)); }

void DaysSummary::start_again() {
  for (auto& [month, payments] : months) payments = {};
  overall = {};
}

void DaysChart::print_scale_heading() {
  for (const std::string_view head : kScaleHeads) output_.print_line(head);
}

// Takes one line. A month whose days add up to nothing gets its label without an average, which
// also keeps an empty tally from being divided.
void DaysChart::print_month_line(std::string_view month, const DaysTally& payments) {
  output_.print_using(kMonthLabel, period_text(month));
  payments.days > 0 ? print_mark(payments, "X") : output_.print_line(" ");
}

// Takes two lines, and needs at least one payment, as nothing here checks for it. The label is as
// wide as a month's, so the marks line up.
void DaysChart::print_average(const DaysTally& payments) {
  output_.print("    average");
  print_mark(payments, "A");
  output_.print_line(kRule);
}

// Prints five lines besides one for each month, so three months take eight.
void DaysChart::print_summary(std::string_view caption, const DaysSummary& summary) {
  output_.print(left_aligned(caption, kCaptionWidth));
  close_line("|");
  for (const auto& [month, payments] : summary.months) {
    output_.print_using(kMonthLabel, period_text(month));
    // After `start_again` a month can be listed with no payments, and its average would divide by
    // zero.
    payments.count > 0 ? print_mark(payments, "X") : close_line("|");
  }
  print_average(summary.overall);
  output_.print_line(kScaleLine);
  output_.print_line(kRule);
}

// Follows a label of eleven characters; the average and its bar then fill the line up to column
// 24, and the scale begins in the next.
void DaysChart::print_mark(const DaysTally& payments, std::string_view mark) {
  output_.print_using(kAverage, payments.average());
  output_.print(blanks(days_column(payments.average())));
  close_line(mark);
}

void DaysChart::close_line(std::string_view last_mark) {
  output_.print(last_mark);
  output_.tab(kBorderColumn);
  output_.print_line("|");
}

}  // namespace kavlo
