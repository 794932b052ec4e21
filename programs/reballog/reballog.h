#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "datafiles/data_file.h"
#include "datafiles/records/arufix.h"
#include "platform/files.h"
#include "programs/reballog/audit_lines.h"
#include "report/report_program.h"

namespace kavlo {

// Lists the changes made with the balancing program, always on paper. When the operator confirms that the list is good,
// its records are marked, and print again only on request. One workstation at a time has the list, from its first read
// until what it listed is marked: another waits, or leaves as after Esc, so that no change is on two lists.
class Reballog : public ReportProgram {
 public:
  explicit Reballog(const Platform& platform);

 private:
  void read_report_options() override;
  void open_files() override;
  bool has_report() override { return list_lock_.has_value(); }
  void print_report() override;
  int print_heading() override;
  void after_report() override;
  std::string choose_next_program() override;
  void before_hand_over() override;

  void show_audit_progress();
  void mark_listed_records();

  // Gives how many of them another workstation had removed or marked meanwhile.
  std::size_t mark(std::span<const RecordPosition> positions);

  DataFile<Arufix> arufix_{books()};
  AuditLines lines_{page()};
  int record_count_ = 0;                  // of those reached, whether listed or passed over
  std::vector<RecordPosition> unmarked_;  // among them
  std::optional<Descriptor> list_lock_;
};

}  // namespace kavlo
