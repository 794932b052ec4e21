#pragma once

#include "datafiles/records/client.h"
#include "datafiles/records/glacctnn.h"
#include "programs/receipt_history/receipt_history.h"
#include "screen/file_choices.h"
#include "screen/screen_program.h"

namespace kavlo {

// Lets support add, change and delete single transactions. The receipt history follows; the invoice's balance does not.
class Txnpatch : public ScreenProgram {
 public:
  explicit Txnpatch(const Platform& platform);

 private:
  Answer program_init() override;
  Answer open_program_files() override;
  Status main_file_request(Request request) override;
  Answer before_add() override;
  Answer before_change() override;
  Answer before_delete() override;
  Verdict field_entered_add(EnteredField& entered) override;
  Verdict field_entered_change(EnteredField& entered) override;
  void after_field_display(int field_no) override { show_field_names(field_no); }
  void help_hook(HelpRequest& request) override;

  // Shows what the field's code stands for, if it has one. Gives whether a client or account is on file.
  bool show_field_names(int field_no);
  void show_name(int field_no, int distance, std::string_view name);

  void show_history_found(std::string_view no_trans_history);
  void keep_history_in_step(Request request);

  DataFile<Artrans> artrans_{books(), Artrans::kByType};
  ReceiptHistory history_{books()};
  DataFile<Client> client_{books()};
  DataFile<Glacctnn> glacctnn_{books()};
  FileChoices clients_{client_, client_.number, client_.name};
  FileChoices accounts_{glacctnn_, glacctnn_.account, glacctnn_.name};
};

}  // namespace kavlo
