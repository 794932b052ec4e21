#pragma once

#include "datafiles/record.h"

namespace kavlo {

// The one control record of the current period and the link to the general ledger.
struct Arctlgl : Record<414> {
  static constexpr FileIdentity kFile{"ARCTLGL", Module::kReceivables};

  PeriodField<2> period{*this};
  TextArray<10, 7, 10> account{*this};      // of the distribution lines that the edit lists generate
  TextArray<91, 35, 8> description{*this};  // and their references
  TextField<388, 4> charges_stamp{*this};   // bytes: month * 10 + last digit of the year, day, hour, minute
  TextField<413, 1> charges_status{*this};  // "2" after a complete charges list; "0" if there may be no charges
};

}  // namespace kavlo
