#pragma once

#include "datafiles/data_file.h"
#include "datafiles/records/arrechdr.h"
#include "datafiles/records/client.h"
#include "programs/batch_list/batch_style.h"
#include "programs/batch_list/distribution.h"
#include "programs/gl_summary/gl_summary.h"
#include "report/report_program.h"

namespace kavlo {

// The edit list of the operator's unposted batch of receipts or of applied credits, both called receipts here: each
// with its distribution lines, then the batch totals and the G/L summary.
//
// A posting program that asks for the list gets the run's date and time back, as the proof that it was printed.
class BatchList : public ReportProgram {
 public:
  BatchList(const Platform& platform, const BatchStyle& style);

 private:
  void read_parameter() override;
  void read_report_options() override;
  void open_files() override;
  void print_report() override;
  int print_heading() override;
  void print_footer() override;
  void after_report() override;
  void remove_work_files() override { summary_.delete_gl_work_files(); }
  void clear_report_common() override;
  void before_hand_over() override;

  [[nodiscard]] bool in_batch() const;
  void print_receipt();
  void print_missing_details();
  void print_distribution_line(const DistributionLine& line, bool first);
  void print_batch_totals();
  void print_empty_batch();
  void cancel_posting();

  const BatchStyle& style_;
  DataFile<Arrechdr> arrechdr_{books(), Arrechdr::kByBatch};
  DataFile<Client> client_{books()};
  Distribution distribution_{books(), style_.has_unapplied_cash};
  GlSummary summary_{books(), page(), style_.summary, [this] { return poll_print_keys(); }};
  bool chained_ = false;  // the posting program comes next
  bool any_printed_ = false;
  bool any_incomplete_ = false;
  bool missing_found_ = false;  // and no footer has said so yet
  Money total_received_;
  Money total_applied_;
};

}  // namespace kavlo
