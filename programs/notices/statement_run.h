#pragma once

#include "datafiles/data_file.h"
#include "datafiles/records/arstatm.h"

namespace kavlo {

// The record of the statement run, as it was when the printing began. Its file is open only while it is read or marked.
class StatementRun {
 public:
  explicit StatementRun(Books& books) : arstatm_(books) {}

  // Gives whether there is a run.
  [[nodiscard]] bool read();

  [[nodiscard]] const Arstatm& record() const { return arstatm_; }
  [[nodiscard]] bool shows_zero_items() const { return arstatm_.zero_items == "Y"; }
  [[nodiscard]] bool is_unprinted() const { return arstatm_.printed == "N"; }

  // Error 90 when the mark cannot be written, or when the file holds another run by now, which nobody has printed.
  void mark_printed();

 private:
  [[nodiscard]] bool open_and_read() { return arstatm_.open_if_present() && arstatm_.first(); }

  DataFile<Arstatm> arstatm_;
};

}  // namespace kavlo
