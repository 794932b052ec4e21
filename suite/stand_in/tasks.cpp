/*
 * Holds the menu as one constant table and finds the row that describes a report. The menu's order
 * is the order of the rows, and the same program can stand in several rows that differ in their
 * parameter. all_tasks hands out the whole table, while find_report searches it by program and by
 * the beginning of the parameter. Both give access to static data, so their results stay valid as
 * long as the program runs.
 */
#include "suite/stand_in/tasks.h"

namespace kavlo {
namespace {

// The rows of a group share one constant, so that their group texts cannot drift apart.
constexpr std::string_view kClients = "Clients";
constexpr std::string_view kPeriodEnd = "End of period";
constexpr std::string_view kVerification = "Verification lists";
constexpr std::string_view kEditLists = "Waiting to be posted";
constexpr std::string_view kPosting = "Print, then go on to posting";
constexpr std::string_view kSupport = "Repairs, with support";

using enum Output;

// A row may stop early, and the members left out take their defaults. The three support programs
// thus have Output::kNone, and rows without a parameter have an empty one, which fits whatever a
// report was started with.
constexpr Task kTasks[] = {
    {kClients, "Statements", "The prepared statements, with aging, from any client on.", "NOTICES", kScreenOrPrinter,
     Selection::kNone, "R"},
    {kClients, "Statements as of another date", "All prepared statements, dated and aged as of a day of your choice.",
     "NOTICES", kPrinterOnly, Selection::kStatementDate},
    {kClients, "Average days to pay", "How long clients take to pay, month by month and by account executive.",
     "PAYSPEED", kScreenOrPrinter, Selection::kDaysToPay},
    {kClients, "Receipt history", "The checks received from each client, and the invoices that they paid.", "PAYTRAIL",
     kScreenOrPrinter, Selection::kReceiptHistory},

    {kPeriodEnd, "End-of-period run", "Prints the journal and the reports that you choose, one after the other.",
     "DAYBOOK", kPrinterOnly, Selection::kEndOfPeriod, kEndOfPeriodRun},
    {kPeriodEnd, "Journal", "The debits and credits of the current period, by G/L account.", "DAYBOOK",
     kScreenOrPrinter},
    {kPeriodEnd, "Charges of the period", "What was billed in the current period.", "PERBILLS", kScreenOrPrinter,
     Selection::kPeriodActivity},
    {kPeriodEnd, "Receipts of the period", "The receipts, discounts, adjustments and credits of the current period.",
     "PERCASH", kScreenOrPrinter, Selection::kPeriodActivity},
    {kPeriodEnd, "Master file listing", "Every invoice with its transactions and its balance, client by client.",
     "OPENITEM", kScreenOrPrinter, Selection::kMasterListing},

    {kVerification, "Removed receipts",
     "Posted receipts that were taken out.  Each is listed once, even on the screen.", "PURGLIST", kScreenOrPrinter},
    {kVerification, "Invoice balancing audit", "Every balanced invoice, as it was before and as it is now.", "REBALLOG",
     kPrinterOnly, Selection::kAuditRecords},

    {kEditLists, "Receipts and adjustments", "Your batch of receipts, with its G/L distribution.", "CASHLIST",
     kScreenOrPrinter},
    {kEditLists, "Applied credits", "Your batch of applied overpayments and credits, with its G/L distribution.",
     "APPLLIST", kScreenOrPrinter},
    {kEditLists, "Charges", "All unposted charges: production, media and manual.", "BILLLIST", kScreenOrPrinter},

    {kPosting, "Post receipts and adjustments", "Prints your batch of receipts and hands it to the posting program.",
     "CASHLIST", kPrinterOnly, Selection::kNone, "3"},
    {kPosting, "Post applied credits", "Prints your batch of credits and hands it to the posting program.", "APPLLIST",
     kPrinterOnly, Selection::kNone, "10"},
    {kPosting, "Post charges", "Prints the unposted charges and hands them to the posting program.", "BILLLIST",
     kPrinterOnly, Selection::kNone, "7"},

    {kSupport, "Balance an invoice", "Makes an invoice and its transactions agree again, with an audit trail.",
     "REBALINV"},
    {kSupport, "Patch transactions", "Changes single transactions.  For the support operator, with a password.",
     "TXNPATCH"},
    {kSupport, "Patch invoice balances", "Changes single balances.  For the support operator, with a password.",
     "BALPATCH"},
};

}  // namespace

std::span<const Task> all_tasks() { return kTasks; }

// Prefers a row with a parameter of its own to the general row of the same program, whichever
// comes first. CASHLIST with "3" first finds the edit list and then replaces it with the posting
// row; DAYBOOK with the end-of-period parameter finds that run first and keeps it when the plain
// journal matches too.
const Task* find_report(std::string_view program, std::string_view parameter) {
  const Task* found = nullptr;
  for (const Task& task : kTasks) {
    // The row's parameter is only a prefix, since the end-of-period run adds its markers behind
    // it. An empty prefix matches everything.
    if (task.program != program || task.output == kNone || !parameter.starts_with(task.parameter)) continue;
    // If two rows with non-empty prefixes matched, the later would win. No program in the table
    // has two such rows, and a new row should keep it that way.
    if (found == nullptr || !task.parameter.empty()) found = &task;
  }
  return found;
}

}  // namespace kavlo
