#pragma once

#include "datafiles/records/arinvbal.h"
#include "datafiles/records/artrans.h"

namespace kavlo {

// One change made by the balancing program. Key 0 puts each balance image ahead of its transaction images.
struct Arufix : Record<185> {
  static constexpr FileIdentity kFile{"ARUFIX", Module::kReceivables};

  TextField<1, 1> kind{*this};     // "B" a balance image, "T" a transaction image
  TextField<2, 1> action{*this};   // "D" deleted, "F" changed from, "N" changed to
  TextField<3, 1> printed{*this};  // "Y" once a list of it was confirmed
  DateField<4> change_date{*this};
  TextField<10, 8> change_time{*this};  // hh:mm:ss
  TextField<18, 3> change_oper{*this};

  // The two kinds of image lie so that client and invoice are at the same place in both.
  TextField<21, Artrans::kLength> transaction_image{*this};
  TextField<22, Arinvbal::kLength> balance_image{*this};
  TextField<22, 4> client{*this};
  TextField<26, 5> invoice{*this};
};

}  // namespace kavlo
