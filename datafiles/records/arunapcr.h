#pragma once

#include "datafiles/record.h"

namespace kavlo {

// One amount of unapplied cash or credit. Key 0 is client and receipt number.
struct Arunapcr : Record<87> {
  static constexpr FileIdentity kFile{"ARUNAPCR", Module::kReceivables};

  TextField<1, 4> client{*this};
  PeriodField<5> period{*this};
  DateField<9> trans_date{*this};
  AmountField<15> amount{*this};
  TextField<31, 5> receipt{*this};
  TextField<36, 44> reference{*this};
  TextField<87, 1> flag{*this};  // "I": left out of the master listing
};

}  // namespace kavlo
