#pragma once

#include <optional>
#include <string>
#include <vector>

#include "datafiles/data_file.h"
#include "datafiles/records/araudit.h"
#include "datafiles/records/client.h"
#include "platform/files.h"
#include "programs/gl_summary/gl_summary.h"
#include "report/report_program.h"

namespace kavlo {

// Lists the posted receipts and credits that were removed, and then takes them off the file, so that the next list
// shows only later removals. One workstation at a time has the list, from its first read until what it listed has gone:
// another waits, or leaves as after Esc, so that no receipt is on two lists.
class Purglist : public ReportProgram {
 public:
  explicit Purglist(const Platform& platform);

 private:
  struct ListedRecord {
    RecordPosition position;
    std::string image;
  };

  void open_files() override;
  bool has_report() override { return list_lock_.has_value(); }
  void print_report() override;
  int print_heading() override;
  void after_report() override;
  void remove_work_files() override { summary_.delete_gl_work_files(); }

  void print_removed_line();
  void print_removed_total();

  DataFile<Araudit> araudit_{books()};
  DataFile<Client> client_{books()};
  GlSummary summary_{books(), page(), kRemovalsSummary, [this] { return poll_print_keys(); }};
  std::string last_client_;
  Money removed_total_;
  std::vector<ListedRecord> listed_;
  std::optional<Descriptor> list_lock_;
};

}  // namespace kavlo
