/*
 * Prints the debits and credits of the current period by G/L account and client, with totals for
 * each account and for all of them. has_report fills the work file arjrn_ through build_journal,
 * and print_report then reads it in order. The control record must be read before both, because
 * its period selects the transactions and appears in the page heading. Amounts go from an entry
 * into account_, and from there into grand_ when the totals of the account are printed. In an
 * end-of-period run the base class chooses the next program.
 */
#include "programs/daybook/daybook.h"

#include "datafiles/records/artrans.h"
#include "programs/daybook/journal.h"

namespace kavlo {
namespace {

constexpr ReportStyle kStyle{
    .screen_title = "Print Accounts Receivable Journal",
    .page_title = "ACCOUNTS RECEIVABLE JOURNAL",
    .page_length = 57,
    .page_width = 116,
    .cleans_heading_code = true,
};

// clang-format off
constexpr std::string_view kHeads[] = {
      "GL                                                      Trans.                Operator          Debit         Credit",
      "Account  Client # and Name                Inv #  Chk #  Date            From  Ent/Post         Amount         Amount",
      "-------  -------------------------------  -----  -----  --------        ----  --------  -------------  -------------",
};
constexpr std::string_view kDetailLine =
    R"(\     \  \  \  \                       \  \   \  \   \  \      \  \  \  \  \   \ \/\ \  ##,###,###.##  ##,###,###.##)";
constexpr std::string_view kAccountRule =
      "                                                                                        -------------  -------------";
constexpr std::string_view kAccountLine =
    R"(         Totals for \                                       \                          ###,###,###.## ###,###,###.##)";
constexpr std::string_view kGrandRule =
      "                                                                                        =============  =============";
constexpr std::string_view kGrandLine =
      "         Grand Totals for all accounts                                                 ###,###,###.## ###,###,###.##";
constexpr std::string_view kLegend[] = {
      "RCPT=Receipt           OT  =Other manual charge           CRIN=Credit invoice applied           ADJ=Adjustment (misc)",
      "DISC=Discount          OVPY=Overpayment applied           UNAP=Unapplied credit                 FIN=Finance charge",
};
// clang-format on

// In the order of kTransactionSources.
constexpr std::string_view kJournalCodes[] = {"PB", "MB", "OT", "DISC", "OVPY", "ADJ", "CRIN", "RCPT", "FIN", "UNAP"};

// The two tables are matched by position, so a source added to kTransactionSources needs its code
// at the same place in kJournalCodes. An unknown letter prints as an empty code instead of
// stopping the report.
std::string_view journal_code(char source) {
  const std::size_t index = kTransactionSources.find(source);
  return index == std::string_view::npos ? "" : kJournalCodes[index];
}

// The period is YYMM: 9603 gives the name of month 3 followed by 96. A month such as 00 or 13 ends
// in a failure that names the control file.
std::string period_line(const Arctlgl& control) {
  const int month = whole_value_of(control.period.mm());
  if (month < 1 || month > 12) throw Failure(Error::kBadPeriod, std::string(Arctlgl::kFile.name));
  return join("Accounting period: ", month_name(month), ' ', control.period.yy());
}

}  // namespace

Daybook::Daybook(const Platform& platform) : EndOfPeriodReport(platform, kStyle, Link::kJournal) {}

void Daybook::open_files() {
  console().color_normal();
  console().print_at(13, 36, "WORKING ON");
  arjrn_.create(Error::kJournalNotWritten);
  arctlgl_.open_if_present();
  arctlgl_.read_control_record();
  client_.open_if_present();
  glacctnn_.open_if_present();
}

bool Daybook::has_report() {
  // The answer is kept in a member because choose_next_program needs it again after the report.
  no_transactions_ = !build_journal(books(), arctlgl_.period, arjrn_, console());
  console().clear_and_frame();
  if (no_transactions_) {
    console().beep();
    console().status_message_wait("No transactions in current accounting period...press <Esc>...");
  }
  return !no_transactions_;
}

void Daybook::print_report() {
  // This has to be set before the first entry is processed, since that entry begins the first page
  // and the heading prints the line.
  period_line_ = period_line(arctlgl_);
  show_print_prompt();

  for (bool found = arjrn_.first(); found && !poll_print_keys(); found = arjrn_.next()) {
    process_report_record();
    // This poll follows the printed entry, so a stop takes effect before another record is read.
    // The totals below then cover the entries printed up to that point.
    if (poll_print_keys()) break;
  }
  print_account_totals();
  print_grand_totals(kGrandRule, kGrandLine, grand_.debit, grand_.credit);
}

// An account is shown on its first line only, and a client is named on its first line in each account.
void Daybook::process_report_record() {
  // The comparison with the entry before works only because the work file is sorted. If account
  // 1200 has entries for clients A, A and B, and account 4000 has one for B, the name is printed
  // on the first, third and fourth entries.
  const bool new_account = arjrn_.account != last_account_;
  if (new_account) start_account();

  const bool new_client = new_account || arjrn_.client != client_.number;
  if (new_client) {
    // The client record also serves as the memory of the last client shown, so its number must not
    // be changed elsewhere during the listing.
    client_.number = arjrn_.client;
    client_.look_up();
  }
  print_journal_detail(new_account ? arjrn_.account.text() : "", new_client ? client_.name.text() : "");
}

void Daybook::start_account() {
  // The totals of the previous account come before the look-up, because they print the name still
  // held in glacctnn_. The first account has no totals before it and begins the first page
  // instead.
  last_account_.empty() ? page().begin() : print_account_totals();
  glacctnn_.account = last_account_ = arjrn_.account;
  glacctnn_.look_up();
  console().show_message(13, "Printing G/L Account " + last_account_);
}

void Daybook::print_journal_detail(std::string_view account, std::string_view client_name) {
  page().make_room(2);
  // Without this check, an entry marked with another letter would print with zero in both columns
  // and be missing from the totals.
  if (!is_one_of(arjrn_.drcr.letter(), "DC")) {
    throw arjrn_.failure(Error::kBadJournalEntry, "A journal entry is neither a debit nor a credit.");
  }
  const Money debit = arjrn_.drcr == "D" ? arjrn_.amount.value() : Money();
  const Money credit = arjrn_.drcr == "C" ? arjrn_.amount.value() : Money();

  page().count(1);
  output().print_line_using(kDetailLine, account, arjrn_.client, client_name, arjrn_.invoice, arjrn_.check,
                            arjrn_.trans_date.in_order(settings().date_order, '/'), arjrn_.from,
                            journal_code(arjrn_.source.letter()), arjrn_.entry_oper, arjrn_.post_oper, debit, credit);
  account_.debit += debit;
  account_.credit += credit;
}

void Daybook::print_account_totals() {
  page().make_room(4);
  page().count(4);
  output().print_line(kAccountRule);
  output().print_line_using(kAccountLine, glacctnn_.name, account_.debit, account_.credit);
  output().blank_lines(2);
  // The grand totals grow only here, so print_report has to call this once more for the last
  // account before it prints them. Clearing account_ keeps an amount from being counted twice.
  grand_.debit += account_.debit;
  grand_.credit += account_.credit;
  account_ = {};
}

int Daybook::print_heading() {
  output().blank_lines(2);
  output().print(period_line_);
  if (end_of_period()) output().tab(52);
  output().print_line(end_of_period() ? "FINAL  REPORT" : " ");
  output().blank_lines(1);
  for (const std::string_view head : kHeads) output().print_line(head);
  return 11;
}

void Daybook::print_footer() {
  // Pushes the legend to the foot of the page. With 20 lines left, 17 blank lines, one more blank
  // line and the two legend lines fill it exactly.
  output().blank_lines(page().lines_left() - 3);
  output().blank_lines(1);
  for (const std::string_view line : kLegend) output().print_line(line);
}

std::string Daybook::choose_next_program() {
  if (end_of_period()) return EndOfPeriodReport::choose_next_program();

  // There is no selection to offer again, so the options are never marked as used.
  const std::string next_program = ReportProgram::choose_next_program();  // NOLINT(bugprone-parent-virtual-call)
  // After an empty journal the menu replaces whatever the base class chose.
  return no_transactions_ ? chain().menu : next_program;
}

}  // namespace kavlo
