#pragma once

#include "datafiles/record.h"

namespace kavlo {

// The totals of one G/L account in one period, in the operator's work file. Key 0 is period and account.
struct Arglt : Record<33> {
  static constexpr FileIdentity kFile{"ARGLT?"};
  static constexpr std::string_view kAllPeriods = "\xFF\xFF\xFF\xFF";  // sorts after every real period

  PeriodField<1> period{*this};
  TextField<5, 7> account{*this};
  AmountField<12> debit_amount{*this};
  AmountField<23> credit_amount{*this};
};

}  // namespace kavlo
