#pragma once

#include "screen/command_reader.h"
#include "screen/record_operations.h"

namespace kavlo {

// What the operator can do between operations: at the entry bar while no record is shown, and at the record bar while
// one is.
class CommandBars {
 public:
  CommandBars(Screen& screen, MainFile& main_file, std::string own_folder);

  // Until the operator leaves with Esc.
  void entry_bar_loop();

 private:
  void obey_at_entry_bar(Key command);
  void record_bar_loop();
  void obey_at_record_bar(Key command);
  void browse(SearchDirection direction, Stepping stepping);
  void show_first_page();

  Screen& screen_;
  Help help_;
  CommandReader reader_;
  FieldEditor editor_;
  RecordSearch search_;
  RecordOperations operations_;
};

}  // namespace kavlo
