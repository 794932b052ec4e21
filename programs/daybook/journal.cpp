/*
 * Fills the journal work file from the transactions of one period. build_journal walks them in
 * period order, is_journalled picks those that belong in it, and write_journal_pair adds two
 * entries for each.
 */
#include "programs/daybook/journal.h"

#include "datafiles/records/artrans.h"

namespace kavlo {
namespace {

// Production and media billing keep journals of their own.
bool is_journalled(const Artrans& transaction) {
  if (is_one_of(transaction.source.letter(), "PM")) return false;
  // A transaction of source U is left out only when both accounts are blank. With one account
  // filled in it still gets both entries, one of them under the blank account.
  return transaction.source != "U" || !is_blank(transaction.debit_acct) || !is_blank(transaction.credit_acct);
}

void copy_journal_fields(const Artrans& transaction, Arjrn& entry) {
  entry.client = transaction.client;
  entry.invoice = transaction.invoice;
  entry.check = transaction.check;
  entry.trans_date = transaction.trans_date;
  entry.source = transaction.source;
  entry.entry_oper = transaction.entry_oper;
  entry.post_oper = transaction.post_oper;
  entry.amount = transaction.amount;
}

void write_journal_pair(const Artrans& transaction, DataFile<Arjrn>& arjrn) {
  // The common fields are copied once for both entries. Only the account and the side change
  // between the two adds, so the debit and the credit carry the same amount.
  copy_journal_fields(transaction, arjrn);

  arjrn.account = transaction.debit_acct;
  arjrn.drcr = "D";
  arjrn.require(arjrn.add(), Error::kJournalNotWritten, "A debit entry could not be added to the journal.");

  arjrn.account = transaction.credit_acct;
  arjrn.drcr = "C";
  arjrn.require(arjrn.add(), Error::kBadJournalEntry, "A credit entry could not be added to the journal.");
}

}  // namespace

bool build_journal(Books& books, std::string_view period, DataFile<Arjrn>& arjrn, Console& console) {
  DataFile<Artrans> artrans(books, Artrans::kByPeriod);
  artrans.open();
  artrans.period = period;

  bool any_entry = false;
  // The file is read by period, so the first record of another period ends the walk. A period that
  // holds only transactions of sources P and M gives false.
  for (bool found = artrans.start(); found && artrans.period == period; found = artrans.next()) {
    console.print_at(15, 36, join(artrans.client, '-', artrans.invoice));
    console.show_progress();
    if (!is_journalled(artrans)) continue;
    write_journal_pair(artrans, arjrn);
    any_entry = true;
  }
  return any_entry;
}

}  // namespace kavlo
