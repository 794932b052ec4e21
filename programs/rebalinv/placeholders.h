#pragma once

#include "datafiles/data_file.h"
#include "datafiles/records/arinvbal.h"
#include "datafiles/records/artrans.h"

// An invoice is found by its balance record. For as long as the program runs, one that has lines but no such record
// gets a blank one with a mark.
namespace kavlo {

constexpr std::string_view kPlaceholderMark = "****";

void add_placeholder_balances(Books& books, DataFile<Artrans>& artrans, DataFile<Arinvbal>& arinvbal);

// Also those of other workstations and of earlier runs. One that cannot be deleted is passed over.
void delete_placeholder_balances(Books& books, DataFile<Arinvbal>& arinvbal);

}  // namespace kavlo
