#pragma once

#include <string>
#include <vector>

#include "suite/stand_in/stand_in.h"

namespace kavlo {

// CASHPOST, APPLPOST, BILLPOST and PERWRAP: shows what it was handed, changes nothing, and goes back to the menu.
class Posting : public StandIn {
 public:
  Posting(const Platform& platform, std::string name) : StandIn(platform), name_(std::move(name)) {}

 private:
  struct Line {
    Colors colors;
    std::string text;
  };

  void main_line() override;
  void show_box(const std::vector<Line>& lines);

  std::string name_;
};

}  // namespace kavlo
