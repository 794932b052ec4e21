#pragma once

#include "datafiles/record.h"

namespace kavlo {

// The header of an unposted receipt, adjustment or credit application. Key 0 is the receipt number.
struct Arrechdr : Record<138> {
  static constexpr FileIdentity kFile{"ARRECHDR", Module::kReceivables};
  static constexpr int kByBatch = 1;  // type, operator, receipt number

  TextField<1, 1> type{*this};  // "R" receipt or adjustment, "C" applied overpayment or credit
  TextField<2, 4> client{*this};
  PeriodField<6> period{*this};
  DateField<10> trans_date{*this};
  AmountField<16> amount{*this};
  TextField<27, 7> debit_acct{*this};
  TextField<34, 7> credit_acct{*this};
  TextField<41, 5> check{*this};
  TextField<46, 5> receipt{*this};
  TextField<51, 44> reference{*this};
  TextField<99, 3> entry_oper{*this};
  TextField<128, 1> incomplete{*this};  // "X" when incomplete
};

}  // namespace kavlo
