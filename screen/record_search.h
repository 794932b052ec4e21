#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/entry/search_steps.h"
#include "screen/field_editor.h"
#include "screen/main_file.h"

namespace kavlo {

enum class SearchResult { kFound, kNothingFound, kStopped };

// Which records a step stops at: those that suit the last search entry, or all.
enum class Stepping { kSearch, kBrowse };

// Finds the records whose key begins as the operator typed it, and whose fields contain what else was typed.
class RecordSearch {
 public:
  RecordSearch(Screen& screen, MainFile& main_file, FieldEditor& editor)
      : screen_(screen), main_file_(main_file), editor_(editor) {}

  // Asks what to look for. Gives whether there is to be a search.
  [[nodiscard]] bool search_entry();

  SearchResult find_first();

  // On to the next or previous record, or staying on this one if there is none. Gives whether a record is then shown.
  [[nodiscard]] bool browse_step(SearchDirection direction, Stepping stepping);

  // Reads the record beside the current one, in the direction of the last step.
  std::optional<RecordPosition> read_neighbour();

  // Goes on from where a record was before it was deleted or got another key. Gives whether one was found.
  [[nodiscard]] bool reposition_after_change(const std::optional<RecordPosition>& neighbour);

 private:
  SearchResult search_loop(SearchDirection direction);
  bool match_candidate();

  Screen& screen_;
  MainFile& main_file_;
  FieldEditor& editor_;
  std::vector<std::string> criteria_;  // one for each field
  std::string search_key_;
  SearchDirection direction_ = SearchDirection::kNext;
  Stepping stepping_ = Stepping::kSearch;
};

}  // namespace kavlo
