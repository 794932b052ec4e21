#pragma once

#include "datafiles/record.h"

namespace kavlo {

// The one control record of the statement layout.
struct Arctl : Record<1515> {
  static constexpr FileIdentity kFile{"ARCTL", Module::kReceivables};

  // Line numbers on the page.
  TextField<92, 2> first_line{*this};
  TextField<94, 2> last_detail_line{*this};
  TextField<96, 2> remit_line{*this};
  TextField<98, 2> heading_line{*this};  // 0: no heading
  TextField<100, 2> address_line{*this};
  TextField<102, 2> message_line{*this};
  TextField<104, 2> detail_line{*this};
  TextField<106, 2> total_line{*this};
  TextField<108, 2> aging_line{*this};

  TextArray<110, 79, 5> heading{*this};
  TextField<505, 1> center_lines{*this};  // "Y" centres the heading and remittance lines
  TextArray<506, 33, 3> remit{*this};
  TextArray<605, 79, 3> message{*this};
  TextField<842, 23> o_caption{*this};
  TextField<865, 23> o_total_caption{*this};
  TextField<888, 23> c_caption{*this};
  TextField<911, 23> c_total_caption{*this};
  TextField<1214, 16> ref_caption{*this};
  TextField<1230, 17> total_rule{*this};
  TextField<1247, 20> due_caption{*this};
  TextField<1267, 20> credit_caption{*this};
  TextArray<1287, 40, 2> dunning{*this};
  TextField<1367, 51> aging_caption{*this};
  TextArray<1469, 3, 4> age_days{*this};
  TextField<1483, 1> detail_style{*this};  // "G" full detail, otherwise balances only
  TextField<1484, 1> print_aging{*this};   // "Y" prints the aging block
  TextField<1493, 23> r_caption{*this};
};

}  // namespace kavlo
