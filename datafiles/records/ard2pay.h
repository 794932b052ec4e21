#pragma once

#include "datafiles/record.h"

namespace kavlo {

// The days that a client took to pay, in one month. Key 0 is client and month.
struct Ard2pay : Record<11> {
  static constexpr FileIdentity kFile{"ARD2PAY", Module::kReceivables};

  TextField<1, 4> client{*this};
  PeriodField<5> month{*this};
  TextField<9, 3> days{*this};
};

}  // namespace kavlo
