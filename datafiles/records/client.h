#pragma once

#include "datafiles/record.h"

namespace kavlo {

// One client. Key 0 is the number.
struct Client : Record<302> {
  static constexpr FileIdentity kFile{"CLIENT"};
  static constexpr int kByAe = 1;  // account executive, number

  void mark_not_found() { name = kNotInFile; }

  TextField<1, 4> number{*this};
  TextField<5, 32> name{*this};
  TextField<37, 32> address1{*this};
  TextField<69, 32> address2{*this};
  TextField<101, 30> address3{*this};
  TextField<131, 25> attn{*this};
  TextField<156, 3> ae{*this};  // the account executive, an employee code
};

}  // namespace kavlo
