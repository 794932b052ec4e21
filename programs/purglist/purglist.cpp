/*
 * Prints the audit records of removed receipts, posts them to the G/L summary and then deletes
 * those that were printed. The lock taken in open_files decides through has_report whether there
 * is a report. While printing, print_report keeps the position and image of what it lists, and
 * after_report deletes by these. The lock is given up only once the deletions are committed.
 */
#include "programs/purglist/purglist.h"

namespace kavlo {
namespace {

constexpr ReportStyle kStyle{
    .screen_title = "Print Removed Posted Receipts",
    .page_title = "POSTED RECEIPTS OR CREDITS REMOVED",
    .page_length = 61,
    .page_width = 130,
};

constexpr std::string_view kHeads[] = {
    " Check   Date                                               Acctng  Inv#           Amount     Debit    Credit ",
    " Number  Removed     Client No. and Name                    Period  Ser.#          Removed   Account   Account",
    " -----   --------    -------------------------------------  ------  -----     ------------   -------   -------",
};
// Nine masks for the nine values that print_removed_line passes, in the same order, standing under
// the columns of kHeads.
constexpr std::string_view kDetailLine =
    R"( \   \   \      \    \  \  \                             \  \    \  \   \    ##,###,###.##   ####.##   ####.##)";
constexpr std::string_view kTotalRule =
    "                                                                               ----------- ";
constexpr std::string_view kTotalLine =
    "                                                                             $$,###,###.## ";

// In the books folder, where every workstation looks for it. It holds nothing: it is there to be locked.
constexpr std::string_view kListLock = "PURGLIST.LOCK";

}  // namespace

Purglist::Purglist(const Platform& platform) : ReportProgram(platform, kStyle) {}

void Purglist::open_files() {
  std::optional<Descriptor> lock = take_for_this_run(kListLock, "the removed receipts list");
  // Without the lock no file is opened, and has_report answers no because list_lock_ is still
  // empty.
  if (!lock) return;
  list_lock_.emplace(std::move(*lock));
  araudit_.open();
  client_.open_if_present();
  summary_.open();
}

void Purglist::print_report() {
  console().show_blinking(13, " PRINTING POSTED RECEIPTS REMOVED REPORT");
  page().begin();
  show_print_prompt();

  // A stop from the keys ends the loop early; the total then covers just the lines printed so far.
  for (bool found = araudit_.start(); found && !poll_print_keys(); found = araudit_.next()) {
    summary_.post_line(araudit_.period, araudit_.amount.value(), araudit_.debit_acct, araudit_.credit_acct);
    print_removed_line();
    listed_.push_back({araudit_.position(), araudit_.record()});
  }
  print_removed_total();
  summary_.print_gl_summary();
}

void Purglist::print_removed_line() {
  // A client is named on the first of its lines only.
  if (araudit_.client == last_client_) {
    client_.blank();
  } else {
    // The client is remembered apart from client_, which is blanked on repeats: lines for clients
    // A, A, B show A, nothing, B.
    client_.number = last_client_ = araudit_.client;
    client_.look_up();
  }

  page().make_room(1);
  page().count(1);
  output().print_line_using(kDetailLine, araudit_.check, araudit_.removed_date.month_first('-'), client_.number,
                            client_.name, araudit_.period.month_first(), araudit_.serial, araudit_.amount.value(),
                            value_of(araudit_.debit_acct), value_of(araudit_.credit_acct));
  removed_total_ += araudit_.amount.value();
}

void Purglist::print_removed_total() {
  output().print_line(kTotalRule);
  output().print_line_using(kTotalLine, removed_total_);
}

int Purglist::print_heading() {
  output().print_line();
  output().print_line();
  summary_.print_heads_or(kHeads);
  return 8;
}

void Purglist::after_report() {
  // After a stop nothing is deleted, so the records are there for the next list.
  if (operator_stop()) return;
  write_out();

  // Only the records that reached the paper go: another workstation may have added or changed some meanwhile.
  std::size_t left = 0;
  Transaction removal(books(), {&araudit_});
  for (const ListedRecord& listed : listed_) {
    // A record that is gone counts as left, just like one whose image differs: of 40 listed, one
    // gone and one changed make 38 deletions and a count of 2.
    if (araudit_.read_at(listed.position) && araudit_.record() == listed.image) {
      araudit_.require(araudit_.remove(), Error::kRequestFailed);
    } else {
      ++left;
    }
  }
  removal.commit();
  // Released after the commit, or another workstation could list records whose deletion is not yet
  // final.
  list_lock_.reset();

  // Whatever changed them went round the list, and the paper no longer tells the whole story.
  if (left > 0) {
    console().status_message_wait(
        join("Receipts listed that had changed meanwhile, and were left as they were: ", std::to_string(left)));
  }
}

}  // namespace kavlo
