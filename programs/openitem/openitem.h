#pragma once

#include <optional>
#include <string>

#include "datafiles/data_file.h"
#include "datafiles/records/arclfin.h"
#include "datafiles/records/arinvbal.h"
#include "programs/end_of_period/end_of_period_report.h"
#include "programs/openitem/master_listing.h"
#include "programs/report_parts/range.h"

namespace kavlo {

// The A/R master file listing: each client's transactions through a period, invoice by invoice, and then the client's
// unapplied credits.
class Openitem : public EndOfPeriodReport {
 public:
  explicit Openitem(const Platform& platform);

 private:
  std::string end_of_period_selection() override;
  void read_report_options() override;
  [[nodiscard]] bool all_selected() const override { return clients_.is_all(); }
  void open_files() override;
  void print_report() override;
  int print_heading() override;
  void print_footer() override { listing_->print_finance_charge_note(); }

  // Of the transaction just read: whether it is live, no reversing entry, and not after the chosen period.
  [[nodiscard]] bool is_selected() const;
  [[nodiscard]] bool is_charge() const;
  [[nodiscard]] bool is_of_current_invoice() const;

  void dispatch_master_record();
  [[nodiscard]] bool unapplied_credits_remain();
  void master_breaks();
  void start_master_client();
  void end_master_client();
  void print_master_detail();
  void read_invoice_balance();
  void print_consolidated_charges();

  DataFile<Artrans> artrans_{books(), Artrans::kByDate};
  DataFile<Client> client_{books()};
  DataFile<Arunapcr> arunapcr_{books()};
  DataFile<Arclfin> arclfin_{books()};
  DataFile<Arinvbal> arinvbal_{books()};
  Range clients_;
  bool unapplied_only_ = false;
  std::string thru_period_;               // YYMM
  std::optional<MasterListing> listing_;  // once the options are known
  std::string invoice_;
  bool balance_read_ = false;  // of that invoice
  bool consolidated_ = false;  // its charges have been printed, as one line
};

}  // namespace kavlo
