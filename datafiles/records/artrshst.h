#pragma once

#include "datafiles/records/artrans.h"

namespace kavlo {

// The history copy of a receipt line. Key 0 is type, client, invoice and check.
struct Artrshst : TransactionHead<63> {
  static constexpr FileIdentity kFile{"ARTRSHST", Module::kReceivables};

  TextField<59, 5> serial{*this};
};

}  // namespace kavlo
