#pragma once

#include "programs/period_report/period_report.h"

namespace kavlo {

// The charges of the current period, totalled by their source: production billing, media billing or manual entry.
class Perbills : public PeriodReport {
 public:
  explicit Perbills(const Platform& platform);

 private:
  [[nodiscard]] std::optional<Entry> classify(const Artrans& transaction) const override;
  void print_detail_line(const Artrans& transaction, const Entry& entry) override;
  void print_client_totals(const ColumnTotals& totals) override;
  void print_group_totals(const ColumnTotals& totals) override;
  void print_ae_summary(const std::vector<AeTotals>& aes, const ColumnTotals& all_aes) override;
  void print_footer() override;
  std::string choose_next_program() override;

  void print_source_totals(std::string_view picture, const ColumnTotals& totals);
  void print_legend();
};

}  // namespace kavlo
