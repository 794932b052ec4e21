#pragma once

#include <set>
#include <string>
#include <string_view>

#include "datafiles/data_file.h"
#include "datafiles/records/arhist.h"
#include "datafiles/records/artrans.h"
#include "datafiles/records/artrshst.h"

namespace kavlo {

inline bool is_receipt(const Artrans& line) { return line.trans_type == "R"; }

// The two history records that go with each receipt line. Their writes belong in the line's own Transaction.
class ReceiptHistory {
 public:
  // Which of a line's records are on file.
  struct Found {
    bool artrshst = false;
    bool arhist = false;
  };

  // Records that belong to other lines, which a look-up passes over.
  struct Taken {
    std::set<RecordNumber> artrshst;
    std::set<RecordNumber> arhist;
  };

  explicit ReceiptHistory(Books& books) : artrshst(books), arhist(books) {}

  void open();

  // Makes the line's records current. Of several with its key, its own is the one with its serial number, else the
  // first that is not taken.
  Found look_up(const Artrans& line, const Taken& taken = {});

  // Counts the records that the last look-up found as taken.
  void take(Found found, Taken& taken);

  // Those of the line's records that are not on file.
  void add_history(const Artrans& line, Found found);

  // These work on the records that the last look-up found. A failed rewrite is error 90 or 98.
  void update_history(const Artrans& line, Found found);
  void delete_history(Found found);

  DataFile<Artrshst> artrshst;
  DataFile<Arhist> arhist;

 private:
  bool find_artrshst(const Artrans& line, std::string_view type, const Taken& taken);
  void copy_to_artrshst(const Artrans& line);
  void copy_to_arhist(const Artrans& line);
};

}  // namespace kavlo
