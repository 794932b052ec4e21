/*
 * Lets the operator correct the amounts of an invoice whose lines and balance record disagree. A
 * search must match client and invoice exactly; candidate_found then loads the lines into
 * work_lines_, and window_ shows them. before_rewrite checks the lines and the balance and has
 * stored_ write everything together, so main_file_request has nothing left to write for a save. A
 * successful save or delete sets changes_made_, which makes program_finish ask for the audit list.
 * Placeholder balances are added at the start and removed at the close.
 */
#include "programs/rebalinv/rebalinv.h"

#include <utility>

#include "programs/rebalinv/placeholders.h"

namespace kavlo {

using namespace rebalinv_form;

Rebalinv::Rebalinv(const Platform& platform) : ScreenProgram(platform, "REBALINV", kForm) {
  const Arinvbal& header = arinvbal_;
  // Only the header fields are bound to the record; the window fills the line fields itself.
  bind_main_file(arinvbal_,
                 {header.client, header.invoice, header.original_amount, header.inv_date.mm(), header.inv_date.dd(),
                  header.inv_date.yy(), header.disc_amount, header.disc_date.mm(), header.disc_date.dd(),
                  header.disc_date.yy(), header.fin_charge_amount, header.fin_charge_date.mm(),
                  header.fin_charge_date.dd(), header.fin_charge_date.yy(), header.balance_amount});
}

Answer Rebalinv::open_program_files() {
  board_.show_warning();
  handle_table().set_handle_table(HandleTable::kManyFiles);
  arinvbal_.open();
  artrans_.open();
  history_.open();
  audit_.arufix.open_or_create();
  client_.open_if_present();
  glacctnn_.open_if_present();

  board_.show_start_waiting();
  // Needs both files open, and must be done before the first search, which goes by balance
  // records.
  add_placeholder_balances(books(), artrans_, arinvbal_);
  board_.show_start_prompt();
  const char answer = upper_case(character_of(console().wait_key()));
  // P refuses to go on like any other key, but with the flag set program_finish still asks for the
  // audit list.
  changes_made_ = answer == 'P';  // asks for the audit list of earlier runs
  return answer == 'E' ? Answer::kGoOn : Answer::kRefuse;
}

// Tried once only: a damaged file must not keep the operator from the menu.
void Rebalinv::close_program_files() {
  if (std::exchange(closed_, true)) return;
  board_.show_waiting();
  delete_placeholder_balances(books(), arinvbal_, placeholders_saved_);
  handle_table().set_handle_table(HandleTable::kRestore);
}

void Rebalinv::program_finish() {
  work_lines_.discard();
  // If the options program cannot be loaded, the exit point goes on to the audit list itself.
  if (!std::exchange(changes_made_, false)) return;
  chain().next = "REBALLOG";
  chain().state = "1";
  set_options_request(chain().shared_settings, kAuditListRequest);
  load_program(kOptionsProgram);
}

Answer Rebalinv::add_requested() {
  // The words run together at "addrecords" because the first row of 25 characters ends after
  // "add".
  board_.show_message_area("I'm sorry, you cannot addrecords using REBALINV.  Press any key to continue");
  console().beep();
  console().wait_key();
  return Answer::kRefuse;
}

Answer Rebalinv::before_search_entry() {
  // Closes every field first, so that only client and invoice can be typed for a search.
  for (FormField& field : form().fields()) field.type = FieldType::kDisplay;
  set_type(kClientField, FieldType::kText);
  set_type(kInvoiceField, FieldType::kNumber);
  return Answer::kGoOn;
}

Answer Rebalinv::after_search_entry() {
  // Kept aside, because the record found is read into arinvbal_ over what was typed.
  search_client_ = arinvbal_.client;
  search_invoice_ = arinvbal_.invoice;
  return Answer::kGoOn;
}

Answer Rebalinv::candidate_found() {
  if (arinvbal_.client != search_client_ || arinvbal_.invoice != search_invoice_) {
    board_.show_message_area("I'm sorry, partial search and browsing are not    allowed on this screen.");
    return Answer::kRefuse;
  }
  load_invoice_lines();
  board_.show_totals(window_.totals());
  return Answer::kGoOn;
}

void Rebalinv::load_invoice_lines() {
  board_.show_message_area("Retrieving entry...");
  // The work file comes first, then its lines, and the window last, since it reads the work lines
  // it shows.
  work_lines_.create_work_file(arinvbal_.client, arinvbal_.invoice);
  LineSums sums;
  for (const auto& [seq, image] : stored_.load()) {
    board_.show_count(seq);
    work_lines_.add_work_line(image);
    const Artrans line(image);
    sums.add(line.source, line.amount);
  }
  window_.show_first_lines(sums);
  board_.show_message_area("");
}

Answer Rebalinv::before_change() {
  for (const int key_field : {kClientField, kInvoiceField}) set_type(key_field, FieldType::kDisplay);
  for (const int amount : {kFinanceChargeField, kBalanceField}) set_type(amount, FieldType::kNumber);
  // Both the balance and the finance charge must agree for the change to be refused. Lines adding
  // up to 100.00 against a balance of 90.00 let it go on.
  if (!window_.totals().agree_with(arinvbal_)) return Answer::kGoOn;
  board_.show_message_area("Since this invoice is in balance, there is no need for a change. Press Esc");
  console().beep();
  return Answer::kRefuse;
}

std::optional<std::size_t> Rebalinv::before_field(int /*field_no*/) {
  // Entering a field serves only to refresh the totals, so that they take in what was typed in the
  // field before.
  if (screen().edit_mode == EditMode::kChange) board_.show_totals(window_.totals());
  return std::nullopt;
}

Verdict Rebalinv::field_entered_change(EnteredField& entered) {
  // F9 runs through the remaining fields, which must not page on for ever.
  if (entered.exit_key == ExitKey::kCompleted) window_.paging_off = true;
  // Returns before the message is cleared, so passing over a display field leaves the message
  // standing.
  if (!is_typed(form().field(entered.field_no).type)) return Verdict::kAccepted;
  board_.show_message_area("");
  return is_window_field(entered.field_no) ? line_checks_.check_line_field(entered) : Verdict::kAccepted;
}

// The pass goes on, whatever the window now shows under the cursor.
bool Rebalinv::page_key(PageKey& page) {
  // page_lines really moves the window, so it is tested last and only for a field of the window.
  if (page.field_no && is_window_field(*page.field_no) && window_.page_lines(page.key)) {
    page.field_no = window_.field_after_move(*page.field_no);
  }
  return true;
}

void Rebalinv::help_hook(HelpRequest& request) {
  const int field_no = request.help_number;
  if (field_no == kClientField) request.choices = &clients_;
  if (!is_window_field(field_no) || line_of(field_no) == kLinesPerPage) return;
  if (part_of(field_no) == kDebit || part_of(field_no) == kCredit) request.choices = &accounts_;
}

Answer Rebalinv::before_rewrite() {
  board_.show_totals(window_.totals());
  // This also writes the window back to the work lines, which lines_to_save and the save depend
  // on.
  if (!lines_are_sound()) return Answer::kRefuse;
  // Compared as text: an invoice numbered 00000 is saved without having to balance.
  if (arinvbal_.invoice > "00000" && !window_.totals().agree_with(arinvbal_)) {
    board_.show_message_area("This transaction is out  of balance.");
    return Answer::kRefuse;
  }
  board_.show_waiting();
  audit_.begin_entry(platform().clock.now());
  std::vector<InvoiceLine> lines = work_lines_.lines_to_save();
  board_.show_message_area(join("Storing entry ", arinvbal_.client, arinvbal_.invoice, "..."));
  // The number is shown before the save, because the lines are moved into it.
  board_.show_count(lines.size());
  console().refresh();
  if (!note_outcome(stored_.save(std::move(lines)))) return Answer::kRefuse;
  // Left without lines, it is a placeholder still, to go at the end of the run unless somebody writes it meanwhile.
  if (stored_.balance().mark == kPlaceholderMark) placeholders_saved_.insert(stored_.balance().record());
  return Answer::kGoOn;
}

bool Rebalinv::lines_are_sound() {
  // The faults are looked for in the work lines, so what is still only in the window must be
  // stored first.
  window_.store_all_lines();
  const std::optional<LineFault> fault = work_lines_.first_fault();
  if (!fault) return true;
  // With paging off the operator could not get to the line; otherwise the window stays where it
  // is.
  if (window_.paging_off) window_.reveal(fault->seq);
  board_.show_message_area(
      join(left_aligned(join("Line ", std::to_string(fault->seq), " cannot be saved."), 25),
           fault->incomplete ? "It needs a type, source, date and period." : "It holds a value that    was refused."));
  console().beep();
  return false;
}

Answer Rebalinv::before_delete() {
  // Asked before anything is deleted, so that a change made elsewhere since the lines were loaded
  // is not lost.
  if (stored_.is_unchanged()) return Answer::kGoOn;
  screen().show_numbered_message(StandardMessage::kRecordChanged);
  return Answer::kRefuse;
}

Status Rebalinv::main_file_request(Request request) {
  // The save has written the balance record already, together with the lines.
  if (request == Request::kAdd || request == Request::kUpdate) return Status::kDone;
  if (request != Request::kDelete) return arinvbal_.request(request);

  board_.show_message_area("Deleting transaction ...");
  console().refresh();
  audit_.begin_entry(platform().clock.now());
  // Any outcome other than written is reported as not found, and note_outcome has already shown
  // the operator the reason.
  return note_outcome(stored_.remove()) ? Status::kDone : Status::kNotFound;
}

bool Rebalinv::note_outcome(StoredInvoice::Outcome outcome) {
  using enum StoredInvoice::Outcome;
  board_.show_message_area(outcome == kNotWritten ? "The invoice could not be written." : "");
  if (outcome == kChangedByAnother) screen().show_numbered_message(StandardMessage::kRecordChanged);
  // Once set, the flag stays: a failed save after a good one must not lose the request for the
  // audit list.
  changes_made_ = changes_made_ || outcome == kWritten;
  return outcome == kWritten;
}

}  // namespace kavlo
