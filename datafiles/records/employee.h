#pragma once

#include "datafiles/record.h"

namespace kavlo {

// One account executive. Key 0 is the code; "000" stands for nobody.
struct Employee : Record<88> {
  static constexpr FileIdentity kFile{"EMPLOYEE"};

  void mark_not_found() { name = code == "000" ? "* Not Assigned  *" : "* Not in Employee file *"; }

  TextField<1, 3> code{*this};
  TextField<4, 25> name{*this};
};

}  // namespace kavlo
