#pragma once

#include <string>
#include <string_view>

#include "datafiles/records/artrans.h"
#include "datafiles/records/arunapcr.h"
#include "datafiles/records/client.h"
#include "programs/report_parts/client_line.h"
#include "report/page.h"

namespace kavlo {

inline bool has_charge_source(const Artrans& transaction) { return is_one_of(transaction.source.letter(), "PMO"); }

// Whether the listing has a column for the transaction: as a charge, as applied, or as a finance charge.
inline bool has_column(const Artrans& transaction) { return is_one_of(transaction.source.letter(), "PMORDVAIF"); }

// The lines and totals of the master file listing. An invoice's balance stands on its last line, so every line of an
// invoice is left open until it is known whether another follows.
class MasterListing {
 public:
  MasterListing(Page& page, DateOrder date_order, bool unapplied_only);

  // The number of the client being listed; empty before the first.
  [[nodiscard]] const std::string& client() const { return client_line_.number(); }

  void start_client(const Client& client, bool subject_to_finance_charges);

  // Ends the line before without a balance, and makes room for the next.
  void start_line();

  // After `start_line`, for a transaction that has a column. The amount is printed in place of the transaction's own.
  void print_transaction(const Artrans& transaction, Money amount);

  // Ends the open line, if there is one, with the invoice's balance.
  void close_invoice();

  void print_unapplied_line(const Arunapcr& credit);
  void print_client_totals();
  void print_grand_totals();

  void print_heads();

  // The footer of a page on which some client's totals are marked. Other pages have none.
  void print_finance_charge_note();

 private:
  struct Totals {
    Money charge;
    Money applied;
    Money finance;
    Money balance;
  };

  void print_discount_line(const Artrans& charge);
  void print_totals(std::string_view label, const Totals& totals);

  Page& page_;
  ReportOutput& output_;
  DateOrder date_order_;
  bool unapplied_only_;
  ClientLine client_line_;
  bool fin_client_ = false;
  bool fin_note_ = false;
  bool balance_pending_ = false;
  Money invoice_balance_;
  Totals client_;
  Totals grand_;
};

}  // namespace kavlo
