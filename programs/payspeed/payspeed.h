#pragma once

#include <string>

#include "datafiles/data_file.h"
#include "datafiles/records/ard2pay.h"
#include "datafiles/records/client.h"
#include "datafiles/records/employee.h"
#include "programs/payspeed/days_chart.h"
#include "programs/report_parts/client_line.h"
#include "programs/report_parts/ledger_report.h"
#include "programs/report_parts/range.h"

namespace kavlo {

// Charts how many days the clients took to pay, month by month: for each client, for each account executive, and for
// all of them together.
class Payspeed : public LedgerReport {
 public:
  explicit Payspeed(const Platform& platform);

 private:
  void read_report_options() override;
  void open_files() override;
  void print_report() override;
  int print_heading() override;
  void print_footer() override { print_legend(page().lines_left()); }
  void print_trailer() override { print_terminated_line(); }
  [[nodiscard]] bool all_selected() const override { return aes_.is_all() && clients_.is_all(); }
  std::string choose_next_program() override;

  [[nodiscard]] bool find_first_payment();
  [[nodiscard]] bool is_selected_payment() const;

  // From the client's first selected payment on.
  void print_client();

  // Counts lines of a client, on a new page if this one is nearly full.
  void take_lines(int count);

  void start_ae();
  void print_ae_average();
  void print_all_ae_average();
  void print_summary(std::string_view caption, const DaysSummary& summary);

  // A summary is reckoned to be as long as the last client's chart, however many months it lists.
  [[nodiscard]] int summary_lines() const { return client_months_ + 4; }

  [[nodiscard]] std::string selection_line() const;
  void print_legend(int blank_lines);

  DataFile<Client> client_{books(), Client::kByAe};
  DataFile<Ard2pay> ard2pay_{books()};
  DataFile<Employee> employee_{books()};
  Range aes_;
  Range clients_;
  PeriodRange months_;

  ClientLine client_line_;
  DaysChart chart_{output()};
  std::string current_ae_;  // empty on a page that belongs to none
  int client_months_ = 0;   // of the client last printed
  DaysSummary ae_summary_;
  DaysSummary all_summary_;
};

}  // namespace kavlo
