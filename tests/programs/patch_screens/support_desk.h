#pragma once

#include "tests/support/workstation.h"

namespace kavlo {

// The support operator at a patch screen, on the 26th of the month.
class SupportDeskTest : public testing::Test {
 protected:
  SupportDeskTest() {
    office.load("CLIENT", {"0310Marlow Optics"});
    station.installation.support_operator = "101";
    station.installation.txnpatch_constant = "1000";
    station.installation.balpatch_constant = "2000";
  }

  Office office;
  Workstation station{office};
};

}  // namespace kavlo
