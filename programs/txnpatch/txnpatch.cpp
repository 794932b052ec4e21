/*
 * Runs a form screen that adds, changes and deletes A/R transactions and keeps the receipt history
 * in step with them. The constructor ties the form's fields to the parts of `artrans_`, and the
 * field hooks show the names behind the codes. Each write goes through `main_file_request`, which
 * changes the transaction and then its history inside one Transaction. The operator's code is
 * tested in `program_init`, the password once the files are open.
 */
#include "programs/txnpatch/txnpatch.h"

#include <algorithm>

#include "programs/support_access/support_access.h"
#include "programs/txnpatch/txnpatch_form.h"

namespace kavlo {
namespace {

using namespace txnpatch_form;

// In the order of the type letters, and then for any other letter.
constexpr std::string_view kTypeNames[] = {"Charge",       "Receipt",     "Overpayment", "Adjustment", "Discount",
                                           "Finance Chrg", "Application", "Reversing",   "Other"};

constexpr int kHistoryRow = 18;

// A letter that is not among the types gives `npos`, which `min` brings down to the number of
// types, the index of "Other".
std::string_view type_name(char letter) {
  return kTypeNames[std::min(kTransactionTypes.find(letter), kTransactionTypes.size())];
}

}  // namespace

Txnpatch::Txnpatch(const Platform& platform) : ScreenProgram(platform, "TXNPATCH", kForm) {
  const Artrans& line = artrans_;
  // One entry for each field of the form, in the order of `kFields`; a field added or moved there
  // must be added or moved here too.
  bind_main_file(artrans_, {line.trans_type, line.client, line.invoice, line.period.mm(), line.period.yy(),
                            line.trans_date.mm(), line.trans_date.dd(), line.trans_date.yy(), line.amount,
                            line.debit_acct, line.credit_acct, line.check, line.serial, line.source, line.description});
}

Answer Txnpatch::program_init() {
  require_support_operator(settings().oper_code, platform().installation.support_operator);
  return Answer::kGoOn;
}

Answer Txnpatch::open_program_files() {
  artrans_.open();
  history_.open();
  client_.open_if_present();
  glacctnn_.open_if_present();
  return ask_support_password(console(), today().day, platform().installation.txnpatch_constant);
}

Answer Txnpatch::before_add() {
  artrans_.tail_mark = kLiveTailMark;
  return Answer::kGoOn;
}

Answer Txnpatch::before_change() {
  show_history_found("No Trans History ... ");
  return Answer::kGoOn;
}

Answer Txnpatch::before_delete() {
  show_history_found("No Trans History ..  ");
  return Answer::kGoOn;
}

// The texts for found and not found have the same length, 16 characters in the first row and 21 in
// the second, so each fully covers the other.
void Txnpatch::show_history_found(std::string_view no_trans_history) {
  const ReceiptHistory::Found found = history_.look_up(artrans_);
  console().color_normal();
  console().print_at(kHistoryRow, 1, found.arhist ? "History ..found " : "No History ..   ");
  console().print_at(kHistoryRow + 1, 1, found.artrshst ? "Trans History ..found" : no_trans_history);
}

Status Txnpatch::main_file_request(Request request) {
  // Requests that write nothing need neither the transaction nor the history.
  if (request != Request::kAdd && request != Request::kUpdate && request != Request::kDelete) {
    return artrans_.request(request);
  }
  Transaction transaction(books(), {&artrans_, &history_.artrshst, &history_.arhist});
  const Status status = artrans_.request(request);
  // A request that fails leaves here with the history untouched and nothing committed. A Failure
  // thrown while the history is rewritten skips the commit as well.
  if (status != Status::kDone) return status;
  keep_history_in_step(request);
  transaction.commit();
  return status;
}

// The history is looked up afresh, under the transaction's lock: the operator may have taken any time over the change.
void Txnpatch::keep_history_in_step(Request request) {
  // The empty `Found` tells `add_history` that neither record is on file, so it tries to add both.
  // Other types get no history.
  if (request == Request::kAdd) {
    if (is_receipt(artrans_)) history_.add_history(artrans_, {});
    return;
  }
  // The history still has the old key if the operator changed the client, the invoice or the date,
  // so the look-up must go by the record as it was read.
  const Artrans record_before(record_as_read());
  if (request == Request::kUpdate) {
    const bool changed = artrans_.record() != record_before.record();
    // Padded to the 17 characters of the message, so that an update without changes wipes out an
    // earlier one.
    console().print_at(kHistoryRow, 30, left_aligned(changed ? "Updating History." : "", 17));
    if (!changed) return;
  }
  const ReceiptHistory::Found found = history_.look_up(record_before);
  // A receipt turned into another type loses its history. In the opposite case the records found
  // are rewritten and the absent ones added; a line that was a receipt and stays one has only the
  // records found rewritten.
  if (request == Request::kDelete || (is_receipt(record_before) && !is_receipt(artrans_))) {
    history_.delete_history(found);
  } else {
    history_.update_history(artrans_, found);
    if (is_receipt(artrans_) && !is_receipt(record_before)) history_.add_history(artrans_, found);
  }
}

// An added line must name a client and accounts that are on file, while `field_entered_change`
// shows the names but lets an unknown code stand.
Verdict Txnpatch::field_entered_add(EnteredField& entered) {
  return show_field_names(entered.field_no) ? Verdict::kAccepted : Verdict::kRefused;
}

Verdict Txnpatch::field_entered_change(EnteredField& entered) {
  show_field_names(entered.field_no);
  return Verdict::kAccepted;
}

bool Txnpatch::show_field_names(int field_no) {
  const std::string_view code = form().field(field_no).value();
  bool on_file = true;
  if (field_no == kTypeField) {
    show_name(field_no, 6, is_blank(code) ? "" : type_name(code.front()));
  } else if (field_no == kClientField) {
    client_.number = code;
    on_file = is_blank(code) || client_.read();
    show_name(field_no, 6, is_blank(code) ? "" : client_.name.text());
  } else if (field_no == kDebitField || field_no == kCreditField) {
    // An account of zeros counts as not given: it is not looked up, shows no name and is accepted.
    const bool given = value_of(code) > Decimal();
    glacctnn_.account = code;
    on_file = !given || glacctnn_.read();
    show_name(field_no, 9, given ? glacctnn_.name.text() : "");
  }
  return on_file;
}

void Txnpatch::show_name(int field_no, int distance, std::string_view name) {
  const auto [row, column] = form().field(field_no).place;
  console().color_normal();
  // The padding clears a longer name shown before and stops one column short of the screen's edge.
  console().print_at(row, column + distance, left_aligned(name, kScreenColumns - column - distance));
}

void Txnpatch::help_hook(HelpRequest& request) {
  if (request.help_number == kClientField) request.choices = &clients_;
  if (request.help_number == kDebitField || request.help_number == kCreditField) request.choices = &accounts_;
}

}  // namespace kavlo
