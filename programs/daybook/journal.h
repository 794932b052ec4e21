#pragma once

#include <string_view>

#include "datafiles/data_file.h"
#include "datafiles/records/arjrn.h"
#include "shell/console.h"

namespace kavlo {

// Adds a debit and a credit entry to the journal for each transaction of the period, YYMM, that belongs in it. Gives
// whether there was any.
[[nodiscard]] bool build_journal(Books& books, std::string_view period, DataFile<Arjrn>& arjrn, Console& console);

}  // namespace kavlo
