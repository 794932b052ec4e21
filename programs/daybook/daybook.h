#pragma once

#include <string>

#include "datafiles/data_file.h"
#include "datafiles/records/arctlgl.h"
#include "datafiles/records/arjrn.h"
#include "datafiles/records/client.h"
#include "datafiles/records/glacctnn.h"
#include "programs/end_of_period/end_of_period_report.h"

namespace kavlo {

// The accounts-receivable journal: the debits and credits of the current period, by G/L account and client. They are
// sorted in a work file of the operator's.
class Daybook : public EndOfPeriodReport {
 public:
  explicit Daybook(const Platform& platform);

 private:
  struct Totals {
    Money debit;
    Money credit;
  };

  [[nodiscard]] bool all_selected() const override { return true; }
  void open_files() override;
  bool has_report() override;
  void print_report() override;
  int print_heading() override;
  void print_footer() override;
  void remove_work_files() override { arjrn_.discard(); }
  std::string choose_next_program() override;

  // The period must not be closed without its journal, so a failure ends the run.
  void prepare_error_exit() override { clear_report_common(); }

  void process_report_record();
  void start_account();
  void print_journal_detail(std::string_view account, std::string_view client_name);
  void print_account_totals();

  DataFile<Arjrn> arjrn_{books()};
  DataFile<Arctlgl> arctlgl_{books()};
  DataFile<Client> client_{books()};
  DataFile<Glacctnn> glacctnn_{books()};
  bool no_transactions_ = false;
  std::string period_line_;
  std::string last_account_;  // empty before the first entry
  Totals account_;
  Totals grand_;
};

}  // namespace kavlo
