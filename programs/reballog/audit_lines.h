#pragma once

#include <optional>
#include <string_view>

#include "datafiles/records/arufix.h"
#include "report/page.h"

namespace kavlo {

// Prints audit records as blocks: the invoice line of a balance image, the transaction images that follow it, and at
// the end the finance charge and balance that the balance image holds.
class AuditLines {
 public:
  explicit AuditLines(Page& page) : page_(page) {}

  void print_heads();
  void print_audit_record(const Arufix& audit);

  // Ends the block, if one has begun.
  void print_audit_balance_lines();

 private:
  void print_audit_invoice_line(const Arufix& audit);
  void print_transaction_line(const Arufix& audit);

  Page& page_;
  std::string_view action_name_;   // of the last balance image
  std::optional<Arufix> pending_;  // that image, until its balance lines are printed
};

}  // namespace kavlo
