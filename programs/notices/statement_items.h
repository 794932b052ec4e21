#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "datafiles/records/arstptr.h"
#include "programs/notices/aging.h"
#include "programs/notices/statement_page.h"

namespace kavlo {

// The detail lines of one statement, with the captions and subtotals of their sections. Each function works on what
// `line` holds when it is called.
class StatementItems {
 public:
  StatementItems(StatementPage& page, Aging& aging, const Arstptr& line) : page_(page), aging_(aging), line_(line) {}

  // Where the section changes: the subtotal of the old one and the caption of the new. The closing record ends the
  // last section, since its mark lies over the section letter.
  void check_statement_section();

  void print_full_detail_item();

  // A credit, and an invoice's balance standing for the whole invoice: all that the balances-only style shows.
  void print_credit_line();
  void print_open_balance();

 private:
  void print_section_caption(std::string_view caption);
  void print_section_subtotal(std::optional<std::string_view> caption);
  void print_transaction_line();
  void print_invoice_balance_line();
  void print_item_line(bool with_invoice, bool is_credit);
  void count_balance();

  StatementPage& page_;
  Aging& aging_;
  const Arstptr& line_;
  std::optional<char> current_section_;
  std::string current_invoice_;  // the last one shown in the invoice column
  Money invoice_charges_;
  Money section_total_;
};

}  // namespace kavlo
