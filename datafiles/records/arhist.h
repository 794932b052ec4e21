#pragma once

#include "datafiles/record.h"

namespace kavlo {

// How the invoice number of an overpayment line begins.
constexpr std::string_view kOverpaymentPrefix = "OVPY";

// One line of a client's receipt history. Key 0 is client, check, date and invoice.
struct Arhist : Record<62> {
  static constexpr FileIdentity kFile{"ARHIST", Module::kReceivables};

  using Record::Record;

  [[nodiscard]] bool is_overpayment() const { return invoice.text().starts_with(kOverpaymentPrefix); }

  TextField<1, 4> client{*this};
  TextField<5, 5> check{*this};
  DateField<10> trans_date{*this};
  TextField<16, 5> invoice{*this};
  AmountField<21> check_amount{*this};
  AmountField<32> applied_amount{*this};
  AmountField<43> invoice_amount{*this};
  PeriodField<54> period{*this};
  TextField<58, 5> serial{*this};
};

}  // namespace kavlo
