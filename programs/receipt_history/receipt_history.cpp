#include "programs/receipt_history/receipt_history.h"

#include <optional>

namespace kavlo {
namespace {

constexpr std::size_t kCopiedLength = 50;

// Among the records with the key in the buffer that are not taken.
template <typename Layout>
bool read_own_record(DataFile<Layout>& file, std::string_view serial, const std::set<RecordNumber>& taken) {
  const std::string key = file.current_key();
  std::optional<RecordPosition> first;
  for (bool found = file.read(); found && file.current_key() == key; found = file.next()) {
    const RecordPosition here = file.position();
    if (taken.contains(here.record_number)) continue;
    if (file.serial == serial) return true;
    if (!first) first = here;
  }
  return first && file.read_at(*first);
}

}  // namespace

void ReceiptHistory::open() {
  artrshst.open();
  arhist.open();
}

ReceiptHistory::Found ReceiptHistory::look_up(const Artrans& line, const Taken& taken) {
  // An ARHIST record does not tell its line's type, and a discount or adjustment shares its key with the receipt that
  // it came with. So another line has one only if it is plainly in the history and there is no such receipt.
  const bool beside_a_receipt = !is_receipt(line) && find_artrshst(line, "R", taken);
  Found found{.artrshst = find_artrshst(line, line.trans_type, taken)};
  const bool in_history = found.artrshst || line.invoice.text().starts_with("OVPY");
  if (is_receipt(line) || (in_history && !beside_a_receipt)) {
    copy_to_arhist(line);
    found.arhist = read_own_record(arhist, line.serial, taken.arhist);
  }
  return found;
}

void ReceiptHistory::take(Found found, Taken& taken) {
  if (found.artrshst) taken.artrshst.insert(artrshst.position().record_number);
  if (found.arhist) taken.arhist.insert(arhist.position().record_number);
}

void ReceiptHistory::add_history(const Artrans& line, Found found) {
  copy_to_artrshst(line);
  if (!found.artrshst && artrshst.add() != Status::kDone) return;
  if (found.arhist) return;
  arhist.blank();
  copy_to_arhist(line);
  static_cast<void>(arhist.add());
}

void ReceiptHistory::update_history(const Artrans& line, Found found) {
  constexpr std::string_view kDetail = "The receipt's history could not be rewritten.";
  if (found.artrshst) {
    copy_to_artrshst(line);
    artrshst.require(artrshst.update(), Error::kRequestFailed, kDetail);
  }
  if (found.arhist) {
    copy_to_arhist(line);
    arhist.require(arhist.update(), Error::kHistoryNotRewritten, kDetail);
  }
}

void ReceiptHistory::delete_history(Found found) {
  if (found.artrshst) static_cast<void>(artrshst.remove());
  if (found.arhist) static_cast<void>(arhist.remove());
}

bool ReceiptHistory::find_artrshst(const Artrans& line, std::string_view type, const Taken& taken) {
  copy_to_artrshst(line);
  artrshst.trans_type = type;
  return read_own_record(artrshst, line.serial, taken.artrshst);
}

void ReceiptHistory::copy_to_artrshst(const Artrans& line) {
  artrshst.set_record(slice(line.record(), 1, kCopiedLength));
  artrshst.serial = line.serial;
}

void ReceiptHistory::copy_to_arhist(const Artrans& line) {
  arhist.client = line.client;
  arhist.check = line.check;
  arhist.trans_date = line.trans_date;
  arhist.invoice = line.invoice;
  arhist.period = line.period;
  arhist.serial = line.serial;
  arhist.applied_amount = line.amount;
}

}  // namespace kavlo
