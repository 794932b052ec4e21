#pragma once

#include <string>
#include <string_view>

#include "datafiles/records/arinvbal.h"

namespace kavlo {

// What some lines of an invoice add up to. A line's source tells whether it is a finance charge, which is summed apart,
// and whether it counts against the balance.
struct LineSums {
  void add(std::string_view source, std::string_view amount) { count(source, amount, false); }
  void take_out(std::string_view source, std::string_view amount) { count(source, amount, true); }

  [[nodiscard]] bool agree_with(const Arinvbal& header) const;

  std::string balance = "0.00";
  std::string finance_charge = "0.00";

 private:
  void count(std::string_view source, std::string_view amount, bool reversed);
};

}  // namespace kavlo
