#pragma once

#include "datafiles/record.h"

namespace kavlo {

// The statement print file: for each client an opening record, the line records and a closing record, in the order in
// which they were added. The file's records may be longer than this layout.
struct Arstptr : Record<81> {
  static constexpr FileIdentity kFile{"ARSTPTR", Module::kReceivables};

  [[nodiscard]] bool is_closing_record() const { return end_mark == "$$END"; }

  // Of a line record.
  [[nodiscard]] bool is_balance_line() const { return line_type == "Y"; }
  [[nodiscard]] bool is_credit_line() const { return line_type == "Z"; }
  [[nodiscard]] bool shows_invoice() const { return show_invoice == "Y"; }

  // An opening record.
  TextField<2, 4> client{*this};

  // A line record.
  TextField<2, 1> section{*this};  // "O", "C" or "R"
  TextField<3, 5> invoice{*this};
  DateField<8> item_date{*this};
  TextField<14, 1> line_type{*this};  // "Y" invoice balance, "Z" credit, otherwise a transaction type
  TextField<15, 50> description{*this};
  TextField<65, 1> show_invoice{*this};  // "Y" prints the invoice number
  TextField<66, 4> reference{*this};
  AmountField<71> amount{*this};

  // A closing record.
  TextField<2, 5> end_mark{*this};
  AmountField<7> balance_amount{*this};
};

}  // namespace kavlo
