#pragma once

#include <array>
#include <string>
#include <string_view>

#include "datafiles/records/arctl.h"
#include "programs/notices/statement_page.h"
#include "shell/money.h"

namespace kavlo {

// Spreads a statement's invoice balances over five ages: current, three middle ranges, and over the last limit.
class Aging {
 public:
  explicit Aging(const Arctl& layout) : layout_(layout) {}

  // Error 99 for a blank date, and error 5 for one without a proper month.
  void compute_aging_cutoffs(std::string_view statement_date);

  void age_statement_item(std::string_view item_date, Money amount);

  // Prints the block if the layout has one and a balance is due, and empties the buckets for the next statement.
  void print_aging_block(StatementPage& page, bool balance_due);

  // The number of the limit that was last worked on; 0 before the first.
  [[nodiscard]] int last_limit() const { return last_limit_; }

 private:
  static constexpr int kLimits = decltype(Arctl::age_days)::kCount;

  [[nodiscard]] int days(int limit) const { return whole_value_of(layout_.age_days(limit)); }
  void print_aging_lines(StatementPage& page) const;

  const Arctl& layout_;
  std::array<std::string, kLimits> cutoffs_;  // the oldest date, with its century, that each bucket takes
  std::array<Money, kLimits + 1> buckets_;
  int last_limit_ = 0;
};

}  // namespace kavlo
