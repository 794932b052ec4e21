#pragma once

#include <string>

#include "suite/stand_in/stand_in.h"

namespace kavlo {

// CASHPOST, APPLPOST, BILLPOST and PERWRAP: shows what it was handed, changes nothing, and goes back to the menu.
class Posting : public StandIn {
 public:
  Posting(const Platform& platform, std::string name) : StandIn(platform), name_(std::move(name)) {}

 private:
  void main_line() override;

  std::string name_;
};

}  // namespace kavlo
