#pragma once

#include "datafiles/record.h"

namespace kavlo {

// One account of the general ledger. Key 0 is the account number.
struct Glacctnn : Record<45> {
  static constexpr FileIdentity kFile{"GLACCTNN", Module::kGeneralLedger};

  void mark_not_found() { name = kNotInFile; }

  TextField<1, 7> account{*this};
  TextField<8, 30> name{*this};
  TextField<38, 1> flag{*this};  // "N" on the accounts that receivables may use
};

}  // namespace kavlo
