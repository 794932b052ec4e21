#pragma once

#include <set>
#include <string>
#include <string_view>

#include "datafiles/data_file.h"
#include "datafiles/records/arinvbal.h"
#include "datafiles/records/artrans.h"

// An invoice is found by its balance record. For as long as the program runs, one that has lines but no such record
// gets a blank one with a mark.
namespace kavlo {

constexpr std::string_view kPlaceholderMark = "****";

void add_placeholder_balances(Books& books, DataFile<Artrans>& artrans, DataFile<Arinvbal>& arinvbal);

// Only those that are still as a run made them: as they were added, by any run, or as `saved_here` holds them, whole,
// which are what this run's own saves left marked. Whatever anybody wrote since, with any program, stays. One that
// cannot be deleted is passed over.
void delete_placeholder_balances(Books& books, DataFile<Arinvbal>& arinvbal, const std::set<std::string>& saved_here);

}  // namespace kavlo
