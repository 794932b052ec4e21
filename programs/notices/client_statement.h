#pragma once

#include <functional>

#include "datafiles/data_file.h"
#include "datafiles/records/arstptr.h"
#include "programs/notices/aging.h"
#include "programs/notices/statement_items.h"
#include "programs/notices/statement_page.h"

namespace kavlo {

// One client's statement. It is taken with the print file on its opening record, and leaves the file on its closing
// record. Error 90 when the file ends before that.
class ClientStatement {
 public:
  // `stopped` looks at the keyboard, and tells whether the operator has just stopped the run.
  ClientStatement(DataFile<Arstptr>& arstptr, StatementPage& page, Aging& aging, bool show_zero_items,
                  std::function<bool()> stopped);

  // When the operator stops the run, the statement breaks off where it is, and its page is not ejected.
  void print_statement();

  void pass_over();

 private:
  void read_on();

  // Gives whether it came to the closing record.
  bool print_statement_details();
  void print_balance_only_item();
  void print_statement_balance(Money balance);
  void print_dunning_lines();

  DataFile<Arstptr>& arstptr_;
  StatementPage& page_;
  const Arctl& layout_;
  Aging& aging_;
  StatementItems items_;
  bool show_zero_items_;
  std::function<bool()> stopped_;
};

}  // namespace kavlo
