#pragma once

#include "datafiles/record.h"

namespace kavlo {

// The one record of the statement run.
struct Arstatm : Record<61> {
  static constexpr FileIdentity kFile{"ARSTATM"};

  using Record::Record;

  TextField<18, 22> date_text{*this};
  DateField<54> statement_date{*this};
  TextField<60, 1> zero_items{*this};  // "Y" shows balance lines of zero
  TextField<61, 1> printed{*this};     // "N" until the operator confirms a good run, then "Y"
};

}  // namespace kavlo
