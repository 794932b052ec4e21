#include "programs/rebalinv/stored_invoice.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "programs/rebalinv/placeholders.h"

namespace kavlo {
namespace {

// Lines are in the order of their numbers.
const InvoiceLine* find_line(const std::vector<InvoiceLine>& lines, int seq) {
  const auto found = std::ranges::lower_bound(lines, seq, {}, &InvoiceLine::seq);
  return found != lines.end() && found->seq == seq ? &*found : nullptr;
}

}  // namespace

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

  keep_history(lines);
  if (!replace_lines(lines)) return Outcome::kNotWritten;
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
  keep_history({});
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

// A receipt that stays a receipt keeps its history records, rewritten in place, and gets those that it lacks; one that
// goes, or becomes another kind of line, takes them along; a line that becomes a receipt gets records of its own. Lines
// that have a record with their own serial number go first, so that no other line takes it from them.
void StoredInvoice::keep_history(const std::vector<InvoiceLine>& lines) {
  ReceiptHistory::Taken taken;
  std::map<int, ReceiptHistory::Found> kept;  // by line; what they lack is added once every line has found its own
  std::set<int> done;
  for (const bool by_serial : {true, false}) {
    for (const auto& [seq, image] : lines_) {
      const Artrans line(image);
      if (!is_receipt(line) || done.contains(seq)) continue;
      const ReceiptHistory::Found found = history_.look_up(line, taken);
      if (by_serial && !(found.arhist && history_.arhist.serial == line.serial)) continue;
      done.insert(seq);
      const InvoiceLine* stays = find_line(lines, seq);
      if (stays == nullptr || !is_receipt(Artrans(stays->image))) {
        history_.delete_history(found);
        continue;
      }
      history_.update_history(Artrans(stays->image), found);
      history_.take(found, taken);
      kept[seq] = found;
    }
  }
  for (const auto& [seq, found] : kept) history_.add_history(Artrans(find_line(lines, seq)->image), found);
  for (const auto& [seq, image] : lines) {
    const Artrans line(image);
    if (is_receipt(line) && !kept.contains(seq)) history_.add_history(line, {});
  }
}

// A line that stays keeps its record and is rewritten in place; only the lines that go are deleted and only new ones
// added. So a report that reads the invoice meanwhile meets each of its lines once. The lines keep the order of their
// numbers: should a line come back that an earlier save took out, those after it are added again behind it.
bool StoredInvoice::replace_lines(const std::vector<InvoiceLine>& lines) {
  const auto is_stored = [this](const InvoiceLine& line) { return find_line(lines_, line.seq) != nullptr; };
  const auto first_added = std::ranges::find_if_not(lines, is_stored);
  const int moved_from = first_added == lines.end() ? std::numeric_limits<int>::max() : first_added->seq;

  auto stored = lines_.begin();
  for (bool found = read_first_line(); found && stored != lines_.end(); found = read_next_line(), ++stored) {
    audit_.add(AuditAction::kChangedFrom, artrans_);
    const InvoiceLine* stays = stored->seq < moved_from ? find_line(lines, stored->seq) : nullptr;
    if (stays == nullptr) {
      artrans_.require(artrans_.remove(), Error::kLineNotDeleted);
      continue;
    }
    if (artrans_.record() != stays->image) {
      artrans_.set_record(stays->image);
      if (artrans_.update() != Status::kDone) return false;
    }
    audit_.add(AuditAction::kChangedTo, artrans_);
  }

  for (auto line = first_added; line != lines.end(); ++line) {
    artrans_.set_record(line->image);
    audit_.add(AuditAction::kChangedTo, artrans_);
    if (artrans_.add() != Status::kDone) return false;
  }
  return true;
}

void StoredInvoice::delete_invoice_transactions(AuditAction action) {
  for (bool found = read_first_line(); found; found = read_next_line()) {
    audit_.add(action, artrans_);
    artrans_.require(artrans_.remove(), Error::kLineNotDeleted);
  }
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
