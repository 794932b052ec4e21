#pragma once

#include "datafiles/record.h"

namespace kavlo {

// One unposted charge. Key 0 is the invoice.
struct Archarg : Record<151> {
  static constexpr FileIdentity kFile{"ARCHARG", Module::kReceivables};
  static constexpr int kByClient = 1;  // client, invoice

  TextField<2, 4> client{*this};
  TextField<6, 5> invoice{*this};
  PeriodField<11> period{*this};
  DateField<15> trans_date{*this};
  AmountField<21> amount{*this};
  TextField<32, 7> debit_acct{*this};
  TextField<39, 7> credit_acct{*this};
  TextField<46, 1> source{*this};  // "P" production billing, "M" media billing, or another entry
  TextField<47, 44> description{*this};
  TextField<95, 3> entry_oper{*this};
  AmountField<103> disc_amount{*this};  // blank: no discount line
  TextField<114, 4> job{*this};
  DateField<119> disc_exp_date{*this};
  DateField<135> entry_date{*this};
  TextField<141, 2> entry_time_hh{*this};
  TextField<143, 2> entry_time_mi{*this};
  TextField<151, 1> update_flag{*this};  // "U" on an invoice update
};

}  // namespace kavlo
