#pragma once

#include "programs/rebalinv/rebalinv.h"
#include "tests/support/workstation.h"

namespace kavlo {

// The balancing program, with invoice 7 of client 310 to work on.
class BalancingDeskTest : public testing::Test {
 protected:
  static constexpr std::string_view kFind = "<F4>310<Enter>7<F9>";

  // Into the window, past the finance charge and the balance.
  static constexpr std::string_view kChange = "<F2><Enter><Enter>";

  // All of a new line up to its amount.
  static constexpr std::string_view kNewCharge = "c<Tab>o<Tab><Tab><Tab>12<Tab>1<Tab>26<Tab>26<Tab>12<Tab><Tab><Tab>";

  static std::string balance_record(std::string_view amount) { return join("031000007", right_aligned(amount, 11)); }

  // Charges of 1.00, 2.00, 3.00 ..., described as "No. 1" and so on.
  void load_charges(int count, std::string_view balance) {
    Lines lines;
    for (int number = 1; number <= count; ++number) {
      const std::string text = std::to_string(number);
      lines.push_back(join("C0310000072611261105", right_aligned(text, 8), ".00", blanks(24), "PNo. ", text));
    }
    office.load("ARTRANS", lines);
    office.load("ARINVBAL", {balance_record(balance)});
  }

  void start(std::string_view keys = "") {
    station.start<Rebalinv>();
    station.type(join("e", kFind, keys));
  }

  // Of the lines on file, separated by blanks.
  [[nodiscard]] std::string amounts() const {
    std::string text;
    for (const std::string& line : office.dump("ARTRANS")) text += join(trimmed(Artrans(line).amount), ' ');
    return std::string(trimmed(text));
  }

  [[nodiscard]] std::string text_at(int row, int column, int width) const {
    std::string text;
    for (int index = 0; index < width; ++index) text += station.image().cells[row - 1][column - 1 + index].character;
    return std::string(trimmed(text));
  }

  [[nodiscard]] std::string balance_total() const { return text_at(22, 60, 14); }

  Office office;
  Workstation station{office};
};

}  // namespace kavlo
