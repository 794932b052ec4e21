#include "programs/rebalinv/stored_invoice.h"

#include <algorithm>
#include <utility>

#include "programs/rebalinv/placeholders.h"

namespace kavlo {

const std::vector<InvoiceLine>& StoredInvoice::load() {
  balance_.set_record(arinvbal_.record());
  return lines_ = read_lines();
}

bool StoredInvoice::is_unchanged() {
  const std::string shown = arinvbal_.record();
  const bool same_balance = arinvbal_.read() && arinvbal_.record().starts_with(balance_.record());
  arinvbal_.set_record(shown);
  return same_balance && std::ranges::equal(read_lines(), lines_, {}, &InvoiceLine::image, &InvoiceLine::image);
}

StoredInvoice::Outcome StoredInvoice::save(std::vector<InvoiceLine> lines) {
  Transaction transaction = begin_transaction();
  if (!is_unchanged()) return Outcome::kChangedByAnother;

  AmountsByLine amounts = delete_history();
  delete_invoice_transactions(AuditAction::kChangedFrom);
  if (!store_lines(lines, std::move(amounts))) return Outcome::kNotWritten;
  update_balance_record(!lines.empty());
  transaction.commit();

  balance_.set_record(arinvbal_.record());
  lines_ = std::move(lines);
  return Outcome::kWritten;
}

StoredInvoice::Outcome StoredInvoice::remove() {
  Transaction transaction = begin_transaction();
  if (!is_unchanged()) return Outcome::kChangedByAnother;

  audit_.add(AuditAction::kDeleted, balance_);
  delete_history();
  delete_invoice_transactions(AuditAction::kDeleted);
  if (arinvbal_.remove() != Status::kDone) return Outcome::kNotWritten;
  transaction.commit();
  return Outcome::kWritten;
}

Transaction StoredInvoice::begin_transaction() const {
  return {books_, {&arinvbal_, &artrans_, &history_.artrshst, &history_.arhist, &audit_.arufix}};
}

bool StoredInvoice::read_first_line() {
  artrans_.client = balance_.client;
  artrans_.invoice = balance_.invoice;
  return artrans_.read();
}

bool StoredInvoice::read_next_line() {
  return artrans_.next() && artrans_.client == balance_.client && artrans_.invoice == balance_.invoice;
}

std::vector<InvoiceLine> StoredInvoice::read_lines() {
  std::vector<InvoiceLine> lines;
  for (bool found = read_first_line(); found && lines.size() <= WorkLines::kMostLines; found = read_next_line()) {
    lines.push_back({static_cast<int>(lines.size()) + 1, artrans_.record().substr(0, Artrans::kLength)});
  }
  return lines;
}

// Lines that have a record with their own serial number go first, so that no other line takes it from them.
StoredInvoice::AmountsByLine StoredInvoice::delete_history() {
  AmountsByLine amounts;
  for (const bool by_serial : {true, false}) {
    for (const auto& [seq, image] : lines_) {
      const Artrans line(image);
      if (!is_receipt(line) || amounts.contains(seq)) continue;
      const ReceiptHistory::Found found = history_.look_up(line);
      const Arhist& arhist = history_.arhist;
      if (by_serial && !(found.arhist && arhist.serial == line.serial)) continue;
      if (found.arhist) amounts[seq] = {arhist.check_amount.str(), arhist.invoice_amount.str()};
      history_.delete_history(found);
    }
  }
  return amounts;
}

void StoredInvoice::delete_invoice_transactions(AuditAction action) {
  for (bool found = read_first_line(); found; found = read_next_line()) {
    audit_.add(action, artrans_);
    artrans_.require(artrans_.remove(), Error::kLineNotDeleted);
  }
}

bool StoredInvoice::store_lines(const std::vector<InvoiceLine>& lines, AmountsByLine amounts) {
  for (const auto& [seq, image] : lines) {
    artrans_.set_record(image);
    if (is_receipt(artrans_)) history_.add_history(artrans_, {}, amounts[seq]);
    audit_.add(AuditAction::kChangedTo, artrans_);
    if (artrans_.add() != Status::kDone) return false;
  }
  return true;
}

void StoredInvoice::update_balance_record(bool has_lines) {
  const Arinvbal header(arinvbal_.record());
  arinvbal_.set_record(balance_.record());
  arinvbal_.balance_amount = header.balance_amount.text();
  arinvbal_.fin_charge_amount = header.fin_charge_amount.text();
  if (has_lines && arinvbal_.mark == kPlaceholderMark) arinvbal_.mark = "";

  arinvbal_.require(arinvbal_.update(), Error::kBalanceNotRewritten, "The invoice's balance could not be rewritten.");
  audit_.add(AuditAction::kChangedFrom, balance_);
  audit_.add(AuditAction::kChangedTo, arinvbal_);
}

}  // namespace kavlo
