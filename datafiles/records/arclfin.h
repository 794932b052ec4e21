#pragma once

#include "datafiles/record.h"

namespace kavlo {

// A client who is subject to finance charges. Key 0 is the client.
struct Arclfin : Record<25> {
  static constexpr FileIdentity kFile{"ARCLFIN"};

  TextField<1, 4> client{*this};
};

}  // namespace kavlo
