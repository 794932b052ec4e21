#pragma once

#include <array>
#include <string>

#include "datafiles/data_file.h"
#include "datafiles/records/archarg.h"
#include "datafiles/records/arctlgl.h"
#include "programs/gl_summary/gl_summary.h"
#include "report/report_program.h"

namespace kavlo {

// The edit list of all unposted charges. Once it has been printed in full, a stamp in the control record says so to the
// posting program.
class Billlist : public ReportProgram {
 public:
  explicit Billlist(const Platform& platform);

 private:
  void read_parameter() override;
  void open_files() override;
  void print_report() override;
  int print_heading() override;
  void after_report() override;
  void remove_work_files() override { summary_.delete_gl_work_files(); }
  std::string choose_next_program() override;
  void clear_report_common() override;

  void list_charge();
  void print_charge_line(std::string_view source_name, bool with_accounts);
  void print_charge_totals();
  void stamp_charges_printed();

  // The summary follows only a listing that ran to its end.
  [[nodiscard]] bool all_charges_listed() const { return summary_.in_summary(); }

  DataFile<Archarg> archarg_{books(), Archarg::kByClient};
  DataFile<Arctlgl> arctlgl_{books()};
  GlSummary summary_{books(), page(), kChargesSummary, [this] { return poll_print_keys(); }};
  bool chained_ = false;  // the posting program comes next
  bool no_charges_ = false;
  std::array<Money, 3> charge_source_totals_;
  Money charges_total_;
};

}  // namespace kavlo
