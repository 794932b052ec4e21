#pragma once

#include "datafiles/records/arinvbal.h"
#include "datafiles/records/client.h"
#include "screen/file_choices.h"
#include "screen/screen_program.h"

namespace kavlo {

// Lets support add, change and delete invoice balances, without a look at their transactions and without an audit
// record.
class Balpatch : public ScreenProgram {
 public:
  explicit Balpatch(const Platform& platform);

 private:
  Answer program_init() override;
  Answer open_program_files() override;
  Verdict field_entered_add(EnteredField& entered) override { return show_field_names(entered.field_no); }
  Verdict field_entered_change(EnteredField& entered) override { return show_field_names(entered.field_no); }
  void after_field_display(int field_no) override { show_field_names(field_no); }
  void help_hook(HelpRequest& request) override;

  // Shows the name beside the client's code, and refuses a client who is not on file.
  Verdict show_field_names(int field_no);

  DataFile<Arinvbal> arinvbal_{books()};
  DataFile<Client> client_{books()};
  FileChoices clients_{client_, client_.number, client_.name};
};

}  // namespace kavlo
