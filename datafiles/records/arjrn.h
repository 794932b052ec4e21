#pragma once

#include "datafiles/record.h"

namespace kavlo {

// One debit or credit entry of the journal, in the operator's work file. Key 0 is account and client.
struct Arjrn : Record<50> {
  static constexpr FileIdentity kFile{"ARJRN?", Module::kReceivables};

  TextField<1, 7> account{*this};
  TextField<8, 4> client{*this};
  TextField<12, 5> invoice{*this};
  TextField<17, 5> check{*this};
  DateField<22> trans_date{*this};
  TextField<28, 4> from{*this};
  TextField<32, 1> source{*this};
  TextField<33, 3> entry_oper{*this};
  TextField<36, 3> post_oper{*this};
  AmountField<39> amount{*this};
  TextField<50, 1> drcr{*this};  // "D" debit, "C" credit
};

}  // namespace kavlo
