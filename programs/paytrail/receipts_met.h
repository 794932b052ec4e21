#pragma once

#include <set>
#include <string>

#include "datafiles/records/arhist.h"

namespace kavlo {

// Tells the first line of a receipt from its further lines, so that each check amount counts once.
//
// The lines must come in the history's key order. That keeps the lines of one client, check and date together, but
// mixes those of its receipts by invoice, so only their serials need to be remembered.
class ReceiptsMet {
 public:
  [[nodiscard]] bool is_new(const Arhist& line) {
    if (line.client != client_ || line.check != check_ || line.trans_date != date_) {
      client_ = line.client;
      check_ = line.check;
      date_ = line.trans_date;
      serials_.clear();
    }
    return serials_.emplace(line.serial.text()).second;
  }

 private:
  std::string client_;
  std::string check_;
  std::string date_;
  std::set<std::string> serials_;
};

}  // namespace kavlo
