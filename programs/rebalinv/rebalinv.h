#pragma once

#include <set>
#include <string>

#include "datafiles/records/client.h"
#include "programs/rebalinv/line_checks.h"
#include "programs/rebalinv/stored_invoice.h"
#include "screen/file_choices.h"
#include "screen/screen_program.h"

namespace kavlo {

// Lets support bring an invoice back into balance: its amounts are corrected and lines added until the lines add up to
// the balance record. Every change goes into the audit file, and a run with changes ends with the audit list.
class Rebalinv : public ScreenProgram {
 public:
  explicit Rebalinv(const Platform& platform);

 private:
  Answer open_program_files() override;
  void close_program_files() override;
  void program_finish() override;

  Answer add_requested() override;
  Answer before_search_entry() override;
  Answer after_search_entry() override;
  Answer candidate_found() override;

  Answer before_change() override;
  std::optional<std::size_t> before_field(int field_no) override;
  Verdict field_entered_change(EnteredField& entered) override;
  bool page_key(PageKey& page) override;
  void help_hook(HelpRequest& request) override;

  Answer before_rewrite() override;
  Answer before_delete() override;
  Status main_file_request(Request request) override;

  void load_invoice_lines();
  void set_type(int field_no, FieldType type) { form().field(field_no).type = type; }
  bool lines_are_sound();

  // Tells the operator if it was not written, and gives whether it was.
  bool note_outcome(StoredInvoice::Outcome outcome);

  DataFile<Arinvbal> arinvbal_{books()};
  DataFile<Artrans> artrans_{books()};
  DataFile<Client> client_{books()};
  DataFile<Glacctnn> glacctnn_{books()};
  FileChoices clients_{client_, client_.number, client_.name};
  FileChoices accounts_{glacctnn_, glacctnn_.account, glacctnn_.name};
  ReceiptHistory history_{books()};
  AuditTrail audit_{books(), settings(), today()};
  StoredInvoice stored_{books(), arinvbal_, artrans_, history_, audit_};

  NoticeBoard board_{console()};
  WorkLines work_lines_{books(), settings()};
  LineWindow window_{screen(), work_lines_, board_};
  LineChecks line_checks_{screen(), window_, board_, glacctnn_};

  std::string search_client_;
  std::string search_invoice_;
  std::set<std::string> placeholders_saved_;  // whole, as saves of this run left them marked
  bool changes_made_ = false;
  bool closed_ = false;
};

}  // namespace kavlo
