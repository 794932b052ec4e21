#pragma once

#include <string>
#include <string_view>

#include "datafiles/data_file.h"
#include "datafiles/records/arhist.h"
#include "datafiles/records/artrans.h"
#include "datafiles/records/artrshst.h"

namespace kavlo {

inline bool is_receipt(const Artrans& line) { return line.trans_type == "R"; }

// What only a receipt's ARHIST record knows: the transaction does not carry these.
struct CheckAmounts {
  std::string check_amount;
  std::string invoice_amount;
};

// The two history records that go with each receipt line. Their writes belong in the line's own Transaction.
class ReceiptHistory {
 public:
  // Which of a line's records are on file.
  struct Found {
    bool artrshst = false;
    bool arhist = false;
  };

  explicit ReceiptHistory(Books& books) : artrshst(books), arhist(books) {}

  void open();

  // Makes the line's records current. Of several with its key, its own is the one with its serial number, else the
  // first.
  Found look_up(const Artrans& line);

  // Those of the line's records that are not on file.
  void add_history(const Artrans& line, Found found, const CheckAmounts& amounts = {});

  // These work on the records that the last look-up found. A failed rewrite is error 90 or 98.
  void update_history(const Artrans& line, Found found);
  void delete_history(Found found);

  DataFile<Artrshst> artrshst;
  DataFile<Arhist> arhist;

 private:
  bool find_artrshst(const Artrans& line, std::string_view type);
  void copy_to_artrshst(const Artrans& line);
  void copy_to_arhist(const Artrans& line);
};

}  // namespace kavlo
