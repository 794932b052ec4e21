#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datafiles/data_file.h"
#include "datafiles/records/arctlgl.h"
#include "datafiles/records/arrecdet.h"
#include "datafiles/records/arrechdr.h"
#include "datafiles/records/arunapcr.h"

namespace kavlo {

// One amount that the posting of a receipt or credit will move between two G/L accounts.
struct DistributionLine {
  std::string invoice;
  std::string reference;
  Money amount;
  std::string debit;
  std::string credit;
  bool is_adjustment = false;
};

// Works out the lines of an unposted receipt or credit from its details, its unapplied cash and the control record.
class Distribution {
 public:
  Distribution(Books& books, bool has_unapplied_cash);

  // Error 248 without a control record.
  void open();

  // In the order in which they are listed. None when the details are missing.
  [[nodiscard]] std::vector<DistributionLine> lines_of(const Arrechdr& header);

 private:
  void add_detail_lines(const Arrechdr& header, std::vector<DistributionLine>& lines) const;
  void add_unapplied_cash(const Arrechdr& header, std::vector<DistributionLine>& lines);
  [[nodiscard]] std::string_view adjustment_reference() const;

  bool has_unapplied_cash_;
  DataFile<Arrecdet> arrecdet_;
  DataFile<Arunapcr> arunapcr_;
  DataFile<Arctlgl> arctlgl_;
};

}  // namespace kavlo
