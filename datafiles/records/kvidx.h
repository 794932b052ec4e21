#pragma once

#include "datafiles/record.h"

namespace kavlo {

// One entry of the data dictionary. Key 0 is the name.
struct Kvidx : Record<379> {
  static constexpr FileIdentity kFile{"KVIDX"};

  void mark_not_found() { name = kNotInFile; }

  TextField<1, 8> name{*this};
  TextField<9, 4> reclen{*this};
  TextField<13, 1> flag{*this};  // "Y" lets records share key 0

  // For each key, its number of segments and then each segment's position and length. A count of 0 ends the list.
  TextArray<40, 4, 80> keydef{*this};
};

}  // namespace kavlo
