#pragma once

#include "datafiles/record.h"

namespace kavlo {

// One distribution line of an unposted receipt. Key 0 is receipt number and invoice.
struct Arrecdet : Record<80> {
  static constexpr FileIdentity kFile{"ARRECDET", Module::kReceivables};

  TextField<6, 5> invoice{*this};
  AmountField<11> applied_amount{*this};
  AmountField<22> amount2{*this};  // goes to the third control account
  AmountField<33> adjust_amount{*this};
  TextField<44, 7> adjust_acct{*this};
  TextField<54, 5> receipt{*this};
  AmountField<70> fin_charge_amount{*this};
};

}  // namespace kavlo
