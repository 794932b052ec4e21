#pragma once

#include <string>
#include <string_view>

#include "datafiles/records/arstatm.h"

namespace kavlo {

// The date of a statement run.
struct StatementDate {
  // From options that begin with MMDDYY. Error 5 for a month outside 1 to 12.
  static StatementDate from_options(std::string_view report_options);

  // As it was given when the statements were prepared.
  static StatementDate from_run(const Arstatm& run);

  std::string yymmdd;  // what the ages are measured from
  std::string text;    // what the statements show
};

// A text that begins with a two-digit year, with its century in front: the years run from 1970 to 2069. A blank year
// comes before them all.
std::string with_century(std::string_view date);

}  // namespace kavlo
