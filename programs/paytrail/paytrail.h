/*
 * Declares the receipt history report, which walks arhist_ in client order and takes the names
 * from client_.
 */
#pragma once

#include "datafiles/data_file.h"
#include "datafiles/records/arhist.h"
#include "datafiles/records/client.h"
#include "programs/paytrail/receipt_selection.h"
#include "programs/paytrail/receipts_met.h"
#include "programs/report_parts/client_line.h"
#include "programs/report_parts/ledger_report.h"

namespace kavlo {

// Lists the checks that each client has sent, and the invoices to which they were applied.
class Paytrail : public LedgerReport {
 public:
  explicit Paytrail(const Platform& platform);

 private:
  // checks counts the amount of a receipt once; applied leaves overpayments out.
  struct Totals {
    Money checks;
    Money applied;
  };

  void read_report_options() override;
  void open_files() override;
  void print_report() override;
  int print_heading() override;
  void print_footer() override;
  // Limits on checks, invoices or periods do not matter here.
  [[nodiscard]] bool all_selected() const override { return selection_.clients.is_all(); }

  void show_progress();
  void check_receipt_client_break();
  void start_receipt_client();
  void print_receipt_line();
  void print_receipt_client_totals();

  DataFile<Arhist> arhist_{books()};
  DataFile<Client> client_{books()};
  ReceiptSelection selection_;
  // Its number is that of the client whose section is open, and is empty before the first.
  ClientLine client_line_;
  ReceiptsMet receipts_;
  Totals client_totals_;
  Totals grand_totals_;
  // Set by an overpayment line, cleared by the heading and read by the footer.
  bool ovpy_on_page_ = false;
  bool any_printed_ = false;
};

}  // namespace kavlo
