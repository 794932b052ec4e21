#pragma once

#include "programs/batch_list/batch_list.h"

namespace kavlo {

// The edit list of the operator's unposted receipts and adjustments.
class Cashlist : public BatchList {
 public:
  explicit Cashlist(const Platform& platform);
};

}  // namespace kavlo
