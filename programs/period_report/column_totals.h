#pragma once

#include <algorithm>
#include <array>
#include <numeric>

#include "shell/money.h"

namespace kavlo {

// Totals kept apart by the kind of transaction. A report uses as many of the columns as it has kinds.
class ColumnTotals {
 public:
  static constexpr std::size_t kColumns = 4;

  [[nodiscard]] Money operator[](std::size_t column) const { return amounts_.at(column); }
  [[nodiscard]] Money sum() const { return std::accumulate(amounts_.begin(), amounts_.end(), Money()); }
  [[nodiscard]] bool all_zero() const { return std::ranges::all_of(amounts_, &Money::is_zero); }

  void add(std::size_t column, Money amount) { amounts_.at(column) += amount; }

  ColumnTotals& operator+=(const ColumnTotals& other) {
    for (std::size_t column = 0; column < kColumns; ++column) add(column, other[column]);
    return *this;
  }

 private:
  std::array<Money, kColumns> amounts_;
};

}  // namespace kavlo
