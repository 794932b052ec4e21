#pragma once

#include "datafiles/record.h"

namespace kavlo {

// One line of a client's receipt history. Key 0 is client, check, date and invoice.
struct Arhist : Record<62> {
  static constexpr FileIdentity kFile{"ARHIST", Module::kReceivables};

  using Record::Record;

  TextField<1, 4> client{*this};
  TextField<5, 5> check{*this};
  DateField<10> trans_date{*this};
  TextField<16, 5> invoice{*this};  // begins with "OVPY" on an overpayment line
  AmountField<21> check_amount{*this};
  AmountField<32> applied_amount{*this};
  AmountField<43> invoice_amount{*this};
  PeriodField<54> period{*this};
  TextField<58, 5> serial{*this};
};

}  // namespace kavlo
