/*
 * Prints audit records as report lines: a headline for each balance record, a line for each
 * transaction, and the balance amounts beneath them. A balance record's amounts are held back in
 * pending_ until the next balance record arrives, so that the transactions in between print above
 * them. After the last record print_audit_balance_lines() has to be called once more, or the last
 * invoice's amounts do not print. page_ is told of the lines used, and when it starts a new page
 * the headline is repeated.
 */
#include "programs/reballog/audit_lines.h"

#include <span>

namespace kavlo {
namespace {

// Each table names a letter that is not one of its codes, and then the codes in their order.
constexpr std::string_view kAuditActions = "DFN";
constexpr std::string_view kAuditActionNames[] = {"UNKNOWN", "DELETED", "CHANGED FROM", "TO"};
constexpr std::string_view kAuditTypeNames[] = {"Unknown",       "Charge",        "Receipt",
                                                "Overpayment",   "Adjustment",    "Discount",
                                                "Finance Chrge", "App. of Cred.", "Rev. Unposted"};
constexpr std::string_view kAuditSourceNames[] = {"Unknown",  "Prod. Billing", "Media Billing", "Manual",
                                                  "Discount", "Overpayment",   "Adjustment",    "Cred. Invoice",
                                                  "Receipt",  "Finance Chrge", "Unap. Ovrpymt"};
// These catch a code added without its name, but not names in the wrong order. The action names
// have no such check.
static_assert(std::size(kAuditTypeNames) == 1 + kTransactionTypes.size());
static_assert(std::size(kAuditSourceNames) == 1 + kTransactionSources.size());

constexpr std::string_view kHeads[] = {
    "    TYPE          SOURCE     SER #  CHK #  TRN DATE  PERIOD  DEBIT #   CRED #"
    "  Description                             Trans Amt",
    "-------------  ------------- -----  -----  --------  ------  -------  -------"
    "  ------------------------------------   -----------",
};
constexpr std::string_view kInvoiceLine =
    R"(\           \  CLIENT : \  \  INVOICE : \   \                                )"
    R"(  \                               \)";
constexpr std::string_view kTransactionLine =
    R"(\           \  \           \ \   \  \   \  \      \  \   \   \     \  \     \)"
    R"(  \                                  \   ########.##)";

// The columns before the amount take 77 places, then come 2 spaces, 36 for the description and 3
// spaces, so the rule starts in column 119, right under the transaction amounts.
constexpr std::size_t kBalanceRuleColumn = 119;
// From 102 the label takes 15 places and a space follows, so the amount has columns 118 to 129 and
// ends where the rule ends.
constexpr std::size_t kBalanceLineColumn = 102;
constexpr std::string_view kBalanceLine = R"(\             \ \          \)";

// Position 0 of the names is for an unknown code, hence the 1 added: F is at 1 in "DFN" and gives
// names[2], "CHANGED FROM", while a letter not found gives "UNKNOWN". The names must number one
// more than the codes.
std::string_view name_of(const Field& code, std::string_view codes, std::span<const std::string_view> names) {
  const std::size_t found = codes.find(code.letter());
  return found == std::string_view::npos ? names.front() : names[1 + found];
}

}  // namespace

void AuditLines::print_heads() {
  for (const std::string_view head : kHeads) page_.output().print_line(head);
}

void AuditLines::print_audit_record(const Arufix& audit) {
  if (audit.kind != "B") return print_transaction_line(audit);
  // Has to come before the two steps below. It prints the previous balance record from pending_,
  // and should that need a new page, the repeated headline still needs the previous action_name_.
  print_audit_balance_lines();
  pending_.emplace().set_record(audit.record());
  action_name_ = name_of(audit.action, kAuditActions, kAuditActionNames);
  print_audit_invoice_line(audit);
}

void AuditLines::print_audit_invoice_line(const Arufix& audit) {
  // When and by whom an invoice was changed stands with what it was changed from.
  const std::string change = audit.action == "N"
                                 ? " "
                                 : join(slice(action_name_, 1, 7), " ON ", audit.change_date.month_first('-'), ' ',
                                        slice(audit.change_time, 1, 5), " BY ", audit.change_oper);
  page_.output().print_line_using(kInvoiceLine, action_name_, audit.client, audit.invoice, change);
  page_.output().print_line();
  page_.count(2);
}

void AuditLines::print_transaction_line(const Arufix& audit) {
  // A transaction's own action is not looked up for the repeated headline; action_name_ is still
  // that of the last balance record.
  if (page_.make_room(1)) print_audit_invoice_line(audit);
  const Artrans image(audit.transaction_image);
  page_.output().print_line_using(kTransactionLine, name_of(image.trans_type, kTransactionTypes, kAuditTypeNames),
                                  name_of(image.source, kTransactionSources, kAuditSourceNames), image.serial,
                                  image.check, image.trans_date.month_first('-'),
                                  join(image.period.yy(), '-', image.period.mm()), image.debit_acct, image.credit_acct,
                                  image.description, image.amount.value());
  page_.count(1);
}

void AuditLines::print_audit_balance_lines() {
  if (!pending_) return;
  // Room is asked for all four lines at once, the rule, two amounts and a blank line, so that a
  // page break does not split them. The number must agree with the count() at the end.
  if (page_.make_room(4)) print_audit_invoice_line(*pending_);
  const Arinvbal image(pending_->balance_image);
  pending_.reset();

  // The amounts print as they were stored: the trail must show a malformed one too.
  ReportOutput& output = page_.output();
  output.tab(kBalanceRuleColumn);
  output.print_line("===========");
  output.tab(kBalanceLineColumn);
  output.print_line_using(kBalanceLine, "Finance Charge", image.fin_charge_amount);
  output.tab(kBalanceLineColumn);
  output.print_line_using(kBalanceLine, "Invoice Balance", image.balance_amount);
  output.print_line();
  page_.count(4);
}

}  // namespace kavlo
