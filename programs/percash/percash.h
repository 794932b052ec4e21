#pragma once

#include "programs/period_report/period_report.h"

namespace kavlo {

// The receipts, discounts, adjustments and applied credits of the current period, each in a column of its own.
class Percash : public PeriodReport {
 public:
  explicit Percash(const Platform& platform);

 private:
  [[nodiscard]] std::optional<Entry> classify(const Artrans& transaction) const override;
  void print_detail_line(const Artrans& transaction, const Entry& entry) override;
  void print_client_totals(const ColumnTotals& totals) override;
  void print_group_totals(const ColumnTotals& totals) override;
  void print_ae_summary(const std::vector<AeTotals>& aes, const ColumnTotals& all_aes) override;
  void print_footer() override { output().blank_lines(page().lines_left()); }

  void print_rule(std::size_t indent, std::string_view rule);
  void print_totals(std::string_view caption, std::string_view picture, const ColumnTotals& totals);
};

}  // namespace kavlo
