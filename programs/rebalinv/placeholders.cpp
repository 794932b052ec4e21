#include "programs/rebalinv/placeholders.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kavlo {
namespace {

// Enough that waiting for the disk does not count, and few enough that other workstations are not held up.
constexpr std::size_t kBatchSize = 20'000;

// Client and invoice, with which a balance record begins.
template <typename Layout>
std::string invoice_key(const Layout& record) {
  return join(record.client, record.invoice);
}

// Blank but for the client, the invoice and the mark, as every run has added them.
std::string placeholder_balance(const std::string& key) {
  Arinvbal placeholder(key);
  placeholder.mark = kPlaceholderMark;
  return placeholder.record();
}

void add_batch(Books& books, DataFile<Arinvbal>& arinvbal, std::vector<std::string>& keys) {
  if (keys.empty()) return;
  Transaction transaction(books, {&arinvbal});
  for (const std::string& key : keys) {
    arinvbal.set_record(placeholder_balance(key));
    static_cast<void>(arinvbal.add());  // another workstation may have been quicker
  }
  transaction.commit();
  keys.clear();
}

// The mark alone does not tell: a patch of the balance keeps it, and so does a save of an invoice left without lines.
void delete_batch(Books& books, DataFile<Arinvbal>& arinvbal, const std::set<std::string>& saved_here,
                  std::vector<std::string>& keys) {
  if (keys.empty()) return;
  Transaction transaction(books, {&arinvbal});
  for (const std::string& key : keys) {
    arinvbal.set_record(key);
    if (!arinvbal.read()) continue;
    const std::string stored = arinvbal.record();
    if (stored == placeholder_balance(key) || saved_here.contains(stored)) static_cast<void>(arinvbal.remove());
  }
  transaction.commit();
  keys.clear();
}

}  // namespace

// Both files are in the order of client and invoice, so one walk through each is enough.
void add_placeholder_balances(Books& books, DataFile<Artrans>& artrans, DataFile<Arinvbal>& arinvbal) {
  const auto key_if = [&arinvbal](bool found) { return found ? std::optional(invoice_key(arinvbal)) : std::nullopt; };
  std::optional<std::string> balance_key = key_if(arinvbal.first());
  std::vector<std::string> missing;
  std::string last_key;
  for (bool found = artrans.first(); found; found = artrans.next()) {
    const std::string key = invoice_key(artrans);
    if (key == last_key) continue;
    last_key = key;
    while (balance_key && *balance_key < key) balance_key = key_if(arinvbal.next());
    if (balance_key != key) missing.push_back(key);
    if (missing.size() == kBatchSize) add_batch(books, arinvbal, missing);
  }
  add_batch(books, arinvbal, missing);
}

void delete_placeholder_balances(Books& books, DataFile<Arinvbal>& arinvbal, const std::set<std::string>& saved_here) {
  std::vector<std::string> marked;
  for (bool found = arinvbal.first(); found; found = arinvbal.next()) {
    if (arinvbal.mark == kPlaceholderMark) marked.push_back(invoice_key(arinvbal));
    if (marked.size() == kBatchSize) delete_batch(books, arinvbal, saved_here, marked);
  }
  delete_batch(books, arinvbal, saved_here, marked);
}

}  // namespace kavlo
