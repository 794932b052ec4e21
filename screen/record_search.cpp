/*
 * Turns a search entry into a key prefix and one criterion for each field, then reads through the
 * main file until a record suits. Every search runs through search_loop, which remembers its
 * direction for read_neighbour and reposition_after_change. Call search_entry before stepping in
 * search mode, since matching looks up a criterion for each field.
 */
#include "screen/record_search.h"

namespace kavlo {

bool RecordSearch::search_entry() {
  for (FormField& field : screen_.form.fields()) field.store("");
  if (screen_.hooks.before_search_entry() == Answer::kRefuse || !editor_.edit_fields()) return false;

  criteria_.clear();
  for (const FormField& field : screen_.form.fields()) {
    criteria_.push_back(lib_build_criteria(field.type, field.value()));
  }
  // Criteria and key are taken before any read, because bound fields share the record buffer that
  // a read overwrites.
  search_key_ = main_file_.file().search_key();
  return screen_.hooks.after_search_entry() == Answer::kGoOn;
}

SearchResult RecordSearch::find_first() {
  stepping_ = Stepping::kSearch;
  return search_loop(SearchDirection::kByKey);
}

bool RecordSearch::browse_step(SearchDirection direction, Stepping stepping) {
  const RecordPosition saved_position = main_file_.remember_position();
  stepping_ = stepping;
  const SearchResult result = search_loop(direction);
  // A stop by the operator gives false at once; only running out of records brings back the saved
  // one.
  if (result != SearchResult::kNothingFound) return result == SearchResult::kFound;

  const bool forward = direction == SearchDirection::kNext;
  screen_.show_numbered_message(forward ? StandardMessage::kNoNextRecord : StandardMessage::kNoPreviousRecord);
  return main_file_.reread_by_position(saved_position);
}

std::optional<RecordPosition> RecordSearch::read_neighbour() {
  if (!main_file_.read(direction_ == SearchDirection::kNext ? Request::kNext : Request::kPrev)) return std::nullopt;
  return main_file_.remember_position();
}

bool RecordSearch::reposition_after_change(const std::optional<RecordPosition>& neighbour) {
  using enum SearchDirection;
  const bool forward = direction_ == kNext;
  // No neighbour means the record was the last one in this direction, so the search starts from
  // that same end.
  if (!neighbour) return search_loop(forward ? kLast : kFirst) == SearchResult::kFound;
  if (!main_file_.reread_by_position(*neighbour)) return false;

  // One step back, so that the search begins with the neighbour itself.
  const bool stepped_back = main_file_.read(forward ? Request::kPrev : Request::kNext);
  // Going forward through A, B, C with B deleted, the neighbour is C, the step back reads A, and
  // the next read finds C. With A deleted there is nothing before B, so the search starts at the
  // first record.
  const SearchDirection from_the_end = forward ? kFirst : kLast;
  return search_loop(stepped_back ? direction_ : from_the_end) == SearchResult::kFound;
}

SearchResult RecordSearch::search_loop(SearchDirection direction) {
  screen_.console.clear_status_lines();
  screen_.show_heading_line("Now searching.  Press <Esc> to stop searching.");
  direction_ = direction;
  for (std::size_t reads_done = 0;; ++reads_done) {
    const std::optional<Request> request = lib_search_step(screen_.console, direction_, reads_done);
    if (!request) return SearchResult::kStopped;
    if (!main_file_.read(*request)) return SearchResult::kNothingFound;
    // A key outside the prefix ends the search instead of being skipped: with "AB", "ABC" passes
    // and "AC" stops it.
    if (stepping_ == Stepping::kSearch && !main_file_.file().current_key().starts_with(search_key_)) {
      return SearchResult::kNothingFound;
    }
    if (match_candidate()) return SearchResult::kFound;
  }
}

bool RecordSearch::match_candidate() {
  // When browsing, the loop does not run and the hook alone decides.
  for (int field_no = 1; stepping_ == Stepping::kSearch && field_no <= screen_.form.field_count(); ++field_no) {
    const std::string& criterion = criteria_[field_no - 1];
    if (criterion.empty()) continue;
    // The criterion may stand anywhere in the field: "SMI" is found in "Blacksmith". Only the
    // value is put in capitals here.
    if (upper_case(screen_.form.field(field_no).value()).find(criterion) == std::string::npos) return false;
  }
  return screen_.hooks.candidate_found() == Answer::kGoOn;
}

}  // namespace kavlo
