#pragma once

#include "datafiles/record.h"

namespace kavlo {

// A posted receipt or credit line that was removed. Key 0 is client and date removed.
struct Araudit : Record<52> {
  static constexpr FileIdentity kFile{"ARAUDIT", Module::kReceivables};

  TextField<1, 4> client{*this};
  PeriodField<5> period{*this};
  DateField<9> removed_date{*this};
  AmountField<15> amount{*this};
  TextField<26, 7> debit_acct{*this};
  TextField<33, 7> credit_acct{*this};
  TextField<40, 5> check{*this};
  TextField<45, 5> serial{*this};
};

}  // namespace kavlo
