#pragma once

#include "datafiles/record.h"

namespace kavlo {

// The balance of one invoice. Key 0 is client and invoice.
struct Arinvbal : Record<89> {
  static constexpr FileIdentity kFile{"ARINVBAL", Module::kReceivables};

  using Record::Record;

  TextField<1, 4> client{*this};
  TextField<5, 5> invoice{*this};
  AmountField<10> balance_amount{*this};
  DateField<21> inv_date{*this};
  DateField<32> disc_date{*this};
  DateField<38> fin_charge_date{*this};
  AmountField<44> fin_charge_amount{*this};
  TextField<55, 4> mark{*this};  // "****" on a placeholder of the balancing program
  AmountField<59> disc_amount{*this};
  AmountField<74> original_amount{*this};
  TextField<89, 1> status{*this};  // "U": the master listing shows the charges as one line
};

}  // namespace kavlo
