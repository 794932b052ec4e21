#pragma once

#include "programs/batch_list/batch_list.h"

namespace kavlo {

// The edit list of the operator's unposted applications of overpayments and credits.
class Appllist : public BatchList {
 public:
  explicit Appllist(const Platform& platform);
};

}  // namespace kavlo
