#pragma once

#include "datafiles/records/artrans.h"

namespace kavlo {

// A line of the invoice being balanced, in the operator's work file. Key 0 is the line number.
struct Arfix : TransactionLayout<168> {
  static constexpr FileIdentity kFile{"ARFIX?", Module::kReceivables, "ARTMPTRN"};

  TextField<166, 3> seq{*this};  // three digits
};

}  // namespace kavlo
