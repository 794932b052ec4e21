/*
 * Runs the two command bars as nested loops: the entry bar calls the record bar for a search and
 * gets control back when that is left. Both read through the same reader_, and so share its
 * highlighted command. The record bar goes on as long as screen_.edit_mode is kRecord, so a
 * command ends it by changing the mode.
 */
#include "screen/command_bars.h"

#include <utility>

namespace kavlo {
namespace {

// In the order of the braces in the bar's text: the reader uses one position for the letter, the
// highlight and the command.
constexpr Command kEntryCommands[] = {
    {Key::kF1, "ADD a new record to this file"},
    {Key::kF4, "SEARCH for an existing record, to then be changed or deleted"},
    {Key::kEsc, "return to the previous operation"},
    {kHelpKey, "get information about this program"},
    {Key::kPgDn, "view the next page of this data record, if another exists"},
    {Key::kPgUp, "view the previous page of this data record, if another exists"},
};
// Ins and 0 share a key on the numeric keypad, and so do Del and the point in the record bar's
// list, so either works whatever the state of Num Lock.
constexpr OtherKey kEntryKeys[] = {
    {character_key('0'), Key::kF1}, {Key::kIns, Key::kF1}, {Key::kEnd, kHelpKey}, {Key::kF8, Key::kF8}};
constexpr Bar kEntryBar{
    .text = "<F1>={Add}   <F4>={Search}   <Esc>={Exit}   <?>={Help}   <PgDn>={Nxt pg}   <PgUp>={Prv pg}",
    .commands = kEntryCommands,
    .other_keys = kEntryKeys,
    .with_hint = true,
};

constexpr Command kRecordCommands[] = {
    {Key::kF2, "change this record"},
    {Key::kF3, "delete this record, after confirmation"},
    {Key::kF5, "search for and display the next matching record"},
    {Key::kF6, "search for and display a previous matching record"},
    {Key::kF7, "display the next record in the file"},
    {Key::kF8, "display the previous record in the file"},
    {Key::kEsc, "return to the previous screen"},
    {kHelpKey, "get information about this program"},
};
constexpr OtherKey kRecordKeys[] = {
    {character_key('.'), Key::kF3}, {Key::kDel, Key::kF3},    {Key::kEnd, kHelpKey},
    {Key::kPgUp, Key::kPgUp},       {Key::kPgDn, Key::kPgDn},
};
// Two commands are shown as {prv}, the fourth and the sixth. P means F6 while the fourth is
// highlighted, F8 while the sixth is, and nothing elsewhere.
constexpr Bar kRecordBar{
    .text = "<F2>={Chg} <F3>={Del} <F5>/<F6>={Srch nxt}/{prv} <F7>/<F8>={nxt}/{prv} <Esc>={Exit}  <?>={Help}",
    .commands = kRecordCommands,
    .other_keys = kRecordKeys,
    .ambiguous_letter = 'P',
};

// Every key but PgUp counts as PgDn, so call it for these two only.
constexpr ExitKey page_move(Key key) { return key == Key::kPgUp ? ExitKey::kPageUp : ExitKey::kPageDown; }

}  // namespace

// Members are handed to those built after them, so their order in the class must stay: help_
// before reader_ and editor_, then search_, then operations_.
CommandBars::CommandBars(Screen& screen, MainFile& main_file, std::string own_folder)
    : screen_(screen),
      help_(screen, std::move(own_folder)),
      reader_(screen, help_),
      editor_(screen, help_),
      search_(screen, main_file, editor_),
      operations_(screen, main_file, editor_, search_) {}

void CommandBars::entry_bar_loop() {
  while (true) {
    screen_.edit_mode = EditMode::kNone;
    screen_.paint_form_page();
    const std::optional<Key> command = reader_.read_command(kEntryBar);
    if (command == Key::kEsc) return;
    if (command) obey_at_entry_bar(*command);
  }
}

void CommandBars::obey_at_entry_bar(Key command) {
  const int highlighted = reader_.bar_command;
  switch (command) {
    case Key::kPgUp:
    case Key::kPgDn:
      // Returns at once, as the end of this method would put the form back on its first page. The
      // loop paints the new page.
      return screen_.form.turn_page(page_move(command));
    case Key::kF1:
      operations_.add_mode();
      break;
    case Key::kF4:
    case Key::kF8:
      record_bar_loop();
      if (command == Key::kF4) reader_.bar_command = highlighted;
      break;
    default:
      help_.general_help();
  }
  screen_.form.page = 0;
}

void CommandBars::record_bar_loop() {
  // Set before the search entry, because the field editor and its checks go by this mode. On an
  // early return, entry_bar_loop sets it back.
  screen_.edit_mode = EditMode::kRecord;
  if (!search_.search_entry()) return;
  const SearchResult result = search_.find_first();
  if (result == SearchResult::kNothingFound) screen_.tell_operator("Record not found.  Press any key to continue.");
  if (result != SearchResult::kFound) return;

  show_first_page();
  reader_.bar_command = 1;
  while (screen_.edit_mode == EditMode::kRecord) {
    screen_.display_all_fields();
    if (const std::optional<Key> command = reader_.read_command(kRecordBar)) obey_at_record_bar(*command);
  }
}

void CommandBars::obey_at_record_bar(Key command) {
  switch (command) {
    case Key::kF2:
      operations_.change_record();
      return show_first_page();
    case Key::kF3:
      return operations_.delete_record();
    case Key::kF5:
      return browse(SearchDirection::kNext, Stepping::kSearch);
    case Key::kF6:
      return browse(SearchDirection::kPrevious, Stepping::kSearch);
    case Key::kF7:
      return browse(SearchDirection::kNext, Stepping::kBrowse);
    case Key::kF8:
      return browse(SearchDirection::kPrevious, Stepping::kBrowse);
    case Key::kPgUp:
    case Key::kPgDn:
      // A hook that gives true has dealt with the key itself, and the form's page is then left
      // alone.
      if (PageKey page{page_move(command)}; screen_.hooks.page_key(page)) return;
      screen_.form.turn_page(page_move(command));
      return screen_.paint_form_page();
    case Key::kEsc:
      screen_.edit_mode = EditMode::kNone;
      return;
    default:
      help_.general_help();
  }
}

void CommandBars::browse(SearchDirection direction, Stepping stepping) {
  if (!search_.browse_step(direction, stepping)) screen_.edit_mode = EditMode::kNone;
}

void CommandBars::show_first_page() {
  // Nothing is painted when the first page is already shown.
  if (std::exchange(screen_.form.page, 0) != 0) screen_.paint_form_page();
}

}  // namespace kavlo
