#pragma once

#include <string>
#include <vector>

#include "programs/rebalinv/audit_trail.h"
#include "programs/rebalinv/work_lines.h"
#include "programs/receipt_history/receipt_history.h"

namespace kavlo {

// The invoice on the screen as the books have it. A save or a delete is one transaction over its balance record, its
// lines, their history and the audit trail, and happens only if the books still hold what was loaded or last saved.
class StoredInvoice {
 public:
  enum class Outcome { kWritten, kChangedByAnother, kNotWritten };

  StoredInvoice(Books& books, DataFile<Arinvbal>& arinvbal, DataFile<Artrans>& artrans, ReceiptHistory& history,
                AuditTrail& audit)
      : books_(books), arinvbal_(arinvbal), artrans_(artrans), history_(history), audit_(audit) {}

  // Reads the lines of the balance record in the buffer, up to one more than can be balanced.
  const std::vector<InvoiceLine>& load();

  // The balance record in the buffer stays as it is.
  [[nodiscard]] bool is_unchanged();

  // These lines in place of the stored ones, and the balance and finance charge of the record in the buffer.
  [[nodiscard]] Outcome save(std::vector<InvoiceLine> lines);

  [[nodiscard]] Outcome remove();

  // As the books hold it since the load or the last save.
  [[nodiscard]] const Arinvbal& balance() const { return balance_; }

 private:
  [[nodiscard]] Transaction begin_transaction() const;
  bool read_first_line();
  bool read_next_line();
  std::vector<InvoiceLine> read_lines();

  void keep_history(const std::vector<InvoiceLine>& lines);
  bool replace_lines(const std::vector<InvoiceLine>& lines);
  void delete_invoice_transactions(AuditAction action);
  void update_balance_record(bool has_lines);

  Books& books_;
  DataFile<Arinvbal>& arinvbal_;
  DataFile<Artrans>& artrans_;
  ReceiptHistory& history_;
  AuditTrail& audit_;
  Arinvbal balance_;
  std::vector<InvoiceLine> lines_;
};

}  // namespace kavlo
