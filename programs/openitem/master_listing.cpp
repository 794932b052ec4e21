/*
 * Prints the lines of the master file listing and adds up their amounts. A transaction's line is
 * left open: `start_line` ends it without a balance when another follows, and `close_invoice` ends
 * the last one with the balance built up since the invoice began. Amounts and balances go into the
 * client's totals, which are added to the grand totals and cleared once printed. An invoice must
 * therefore be closed before credits or totals are printed. Detail and total lines are also
 * counted on the page, so the counts must match what is printed.
 */
#include "programs/openitem/master_listing.h"

#include <utility>

namespace kavlo {
namespace {

// clang-format off
constexpr std::string_view kHeads[] = {
      "Clnt                                                                          Prt                       Finance",
      "Inv      Date    Description                                      Charge Amt  Inv    Amt Applied         Charge        Balance",
      "-----  --------  --------------------------------------------  -------------  ---  -------------  -------------  -------------",
};
constexpr std::string_view kClientLine =
    R"(\  \   \                                 \)";

// These four stop short of the balance column.
constexpr std::string_view kChargeLine =
    R"(\   \  \      \  \                                          \  ##,###,###.##   \\                              )";
constexpr std::string_view kAppliedLine =
    R"(\   \  \      \  \                                          \                      ##,###,###.##               )";
constexpr std::string_view kFinanceLine =
    R"(\   \  \      \  \                                          \                                     ##,###,###.##)";
constexpr std::string_view kDiscountLine =
    R"(                 ##,###,###.## Discount  Exp \      \)";

// Has the balance in it, unlike the lines above, because a credit belongs to no open invoice and
// its line is ended at once.
constexpr std::string_view kUnappliedLine =
    R"(       \      \  \                                          \                      ##,###,###.##                 ##,###,###.##)";
constexpr std::string_view kRule =
      "                                                               -------------       -------------  -------------  -------------";
constexpr std::string_view kTotalsLine =
    R"(                                    \            \            ###,###,###.##      ###,###,###.## ###,###,###.## ###,###,###.##)";
constexpr std::string_view kUnappliedTotalsLine =
    R"(                                    \            \            ###,###,###.##      ###,###,###.##                ###,###,###.##)";
constexpr std::string_view kDoubleRule =
      "                                                               =============       =============  =============  =============";
constexpr std::string_view kFinanceChargeNote =
      "* Client Totals may be subject to finance charges that are calculated when receipts for the client are entered.";
// clang-format on

constexpr std::size_t kBalanceColumn = 112;
// Two blanks and a field of thirteen: from column 112 it ends at column 126, under the Balance
// head.
constexpr std::string_view kBalance = "  ##,###,###.##";

}  // namespace

MasterListing::MasterListing(Page& page, DateOrder date_order, bool unapplied_only)
    : page_(page),
      output_(page.output()),
      date_order_(date_order),
      unapplied_only_(unapplied_only),
      client_line_(page, kClientLine) {}

void MasterListing::start_client(const Client& client, bool subject_to_finance_charges) {
  fin_client_ = subject_to_finance_charges;
  client_line_.set_client(client.number, client.name);
  client_line_.print_client_line();
}

// A transaction's line is counted when it is ended, here or in `close_invoice`, not when its text
// is printed. A line must be printed after this call: with nothing pending, `close_invoice` would
// do nothing and the balance so far would run on into the next invoice.
void MasterListing::start_line() {
  if (std::exchange(balance_pending_, false)) {
    output_.print_line(" ");
    page_.count(1);
  }
  client_line_.make_room(1);
}

// Charges and finance charges raise the invoice's balance, and the rest lower it: a charge of
// 100.00, a finance charge of 2.00 and a receipt of 40.00 leave 62.00. The last branch takes
// whatever source is left over, so the caller has to ask `has_column` first.
void MasterListing::print_transaction(const Artrans& transaction, Money amount) {
  const std::string date = transaction.trans_date.in_order(date_order_, '/');
  balance_pending_ = true;
  if (has_charge_source(transaction)) {
    output_.print_using(kChargeLine, transaction.invoice, date, transaction.description, amount,
                        transaction.print_flag);
    client_.charge += amount;
    invoice_balance_ += amount;
    // The month decides whether there is a discount to show: from 01 on it gets a line, with 00 it
    // gets none.
    if (value_of(transaction.disc_exp_date.mm()) >= Decimal{1}) print_discount_line(transaction);
  } else if (transaction.source == "F") {
    output_.print_using(kFinanceLine, transaction.invoice, date, transaction.description, amount);
    client_.finance += amount;
    invoice_balance_ += amount;
  } else {
    output_.print_using(kAppliedLine, transaction.invoice, date, transaction.description, amount);
    client_.applied += amount;
    invoice_balance_ -= amount;
  }
}

// `start_line` ends the charge's own line without a balance, so the balance moves down to this
// one. The text is shorter than a charge line, hence the tab to the balance column.
void MasterListing::print_discount_line(const Artrans& charge) {
  start_line();
  output_.print_using(kDiscountLine, charge.disc_amount.value(), charge.disc_exp_date.in_order(date_order_, '/'));
  output_.tab(kBalanceColumn);
  balance_pending_ = true;
}

// Without an open line this does nothing, so a second call in a row neither prints a balance nor
// adds it to the client again.
void MasterListing::close_invoice() {
  if (!std::exchange(balance_pending_, false)) return;
  output_.print_line_using(kBalance, invoice_balance_);
  page_.count(1);
  client_.balance += std::exchange(invoice_balance_, Money());
}

// A credit of 50.00 shows 50.00 as applied and -50.00 as balance, and changes the client's totals
// by the same amounts.
void MasterListing::print_unapplied_line(const Arunapcr& credit) {
  const Money amount = credit.amount.value();
  client_line_.make_room(1);
  page_.count(1);
  output_.print_line_using(kUnappliedLine, credit.trans_date.in_order(date_order_, '/'), credit.reference, amount,
                           -amount);
  client_.applied += amount;
  client_.balance -= amount;
}

// The three lines are the rule, the totals and a blank, kept together on one page.
void MasterListing::print_client_totals() {
  client_line_.make_room(3);
  page_.count(3);
  print_totals(fin_client_ ? "Client Totals*" : "Client Totals", client_);
  output_.blank_lines(1);
  // Set only after room was made: if that began a new page, the note belongs on the new one, where
  // the totals stand, and not on the page before.
  if (fin_client_) fin_note_ = true;

  grand_.charge += client_.charge;
  grand_.applied += client_.applied;
  grand_.finance += client_.finance;
  grand_.balance += client_.balance;
  client_ = {};
}

// Four lines again kept together: a blank, the rule, the totals and the double rule.
void MasterListing::print_grand_totals() {
  page_.make_room(4);
  page_.count(4);
  output_.blank_lines(1);
  print_totals("Grand Totals", grand_);
  output_.print_line(kDoubleRule);
}

// Takes two lines. The listing of unapplied credits has no finance charge total, so its format
// takes one amount fewer.
void MasterListing::print_totals(std::string_view label, const Totals& totals) {
  output_.print_line(kRule);
  if (unapplied_only_) {
    output_.print_line_using(kUnappliedTotalsLine, label, totals.charge, totals.applied, totals.balance);
  } else {
    output_.print_line_using(kTotalsLine, label, totals.charge, totals.applied, totals.finance, totals.balance);
  }
}

void MasterListing::print_heads() {
  for (const std::string_view head : kHeads) output_.print_line(head);
}

// Clearing the flag here lets the next page start without a note. The blank lines push the note
// down to the foot of the page.
void MasterListing::print_finance_charge_note() {
  if (!std::exchange(fin_note_, false)) return;
  output_.blank_lines(1);
  output_.blank_lines(page_.lines_left());
  output_.print_line(kFinanceChargeNote);
}

}  // namespace kavlo
