#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/data_file.h"
#include "datafiles/records/arctlgl.h"
#include "datafiles/records/artrans.h"
#include "datafiles/records/client.h"
#include "datafiles/records/employee.h"
#include "programs/end_of_period/end_of_period_report.h"
#include "programs/period_report/column_totals.h"
#include "programs/report_parts/client_line.h"
#include "programs/report_parts/range.h"

namespace kavlo {

// The selection comes first in the report options: the order, a range of AEs and a range of clients.
constexpr std::size_t kPeriodSelectionLength = 15;

struct PeriodReportStyle {
  ReportStyle report;
  Link link;
  std::array<std::string_view, 3> heads;
  std::array<std::string_view, 3> summary_heads;
  std::string_view no_data_message;
};

// Some transactions of the current period, client by client. Each group starts on a page 1 of its own: a group is the
// clients of one account executive (AE), or in client order a single client. A summary of the AEs closes the AE order.
class PeriodReport : public EndOfPeriodReport {
 public:
  PeriodReport(const Platform& platform, const PeriodReportStyle& style);

 protected:
  // How a transaction counts in the totals.
  struct Entry {
    std::size_t column;
    Money amount;
  };

  struct AeTotals {
    std::string code;
    std::string name;
    ColumnTotals totals;
  };

  // Nothing for a transaction that the report leaves out.
  [[nodiscard]] virtual std::optional<Entry> classify(const Artrans& transaction) const = 0;

  // The line's place on the page is seen to. The totals see to their own.
  virtual void print_detail_line(const Artrans& transaction, const Entry& entry) = 0;
  virtual void print_client_totals(const ColumnTotals& totals) = 0;
  virtual void print_group_totals(const ColumnTotals& totals) = 0;

  // Below the summary's first heading. The AEs come in the order in which they were met.
  virtual void print_ae_summary(const std::vector<AeTotals>& aes, const ColumnTotals& all_aes) = 0;

  [[nodiscard]] bool all_selected() const final { return range_.is_all(); }
  [[nodiscard]] bool by_ae() const { return by_ae_; }
  [[nodiscard]] ClientLine& client_line() { return client_line_; }

 private:
  std::string end_of_period_selection() final;
  void read_report_options() final;
  void open_files() final;
  void print_report() final;
  int print_heading() final;
  void print_trailer() final { print_terminated_line(); }

  // The client's AE, or in client order its number.
  [[nodiscard]] Field group_code() const;
  [[nodiscard]] std::string selection_text() const;
  [[nodiscard]] bool any_printed() const { return !client_line_.number().empty(); }

  void show_working_on(std::string_view words);
  void scan_client_transactions();
  void start_client();
  void start_group();
  void end_client();
  void end_group();
  void print_closing_pages();

  const PeriodReportStyle& style_;
  DataFile<Client> client_{books()};
  DataFile<Artrans> artrans_{books(), Artrans::kByPeriod};
  DataFile<Employee> employee_{books()};
  DataFile<Arctlgl> arctlgl_{books()};
  ClientLine client_line_;
  bool by_ae_ = true;
  Range range_;  // of the group codes
  bool summary_mode_ = false;
  std::string last_group_;
  ColumnTotals client_totals_;
  ColumnTotals group_totals_;
  ColumnTotals all_totals_;
  std::vector<AeTotals> ae_table_;
};

}  // namespace kavlo
