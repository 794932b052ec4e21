#pragma once

#include "tests/support/office.h"

namespace kavlo {

// Fills the office's books with one period, 2612, of a busy agency: this many posted transactions, with their balances,
// history and statements, and a tenth as many records in each file of unposted, removed and audited items. Every client
// has an invoice 00001.
void generate_books(const Office& office, int transactions);

}  // namespace kavlo
