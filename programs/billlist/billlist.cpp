/*
 * Lists the charges in client order, each with its discount if it has one, followed by totals by
 * source and a G/L summary. open_files settles whether there is anything to print, and
 * print_report sends each charge through list_charge, which prints it, adds it to the totals and
 * passes other entries on to summary_. The summary begins only if the operator has not stopped the
 * listing, and its having begun is later the test for a complete list. Such a list, unless it went
 * to the screen, is then stamped in the control record.
 */
#include "programs/billlist/billlist.h"

#include <algorithm>

namespace kavlo {
namespace {

constexpr ReportStyle kStyle{
    .screen_title = "Print Charges ",
    .page_title = "CHARGES",
    .page_length = 61,
    .page_width = 130,
    .cleans_heading_code = true,
};

struct ChargeSource {
  std::string_view name;
  std::string_view caption;
};

// The two billing systems, by their letters, and then every other source.
constexpr std::string_view kBillingSourceCodes = "PM";
// This is 2, the index of OT in kChargeSources. The entries before it must stay in the order of
// the letters above, since a letter's position is used as the index.
constexpr std::size_t kOtherEntry = kBillingSourceCodes.size();
constexpr std::array<ChargeSource, 3> kChargeSources{
    {{"PB", "From Production Billing"}, {"MB", "From Media Billing"}, {"OT", "From other entry"}}};

constexpr std::string_view kHeads[] = {
    "                      Job                                              Fr  Acctng"
    "                 Debit   Credit ",
    "Clnt  Inv #  Date     No.  Statement Description                       om  Period"
    "        Amount  Account Account Entered/change Oper",
    "----  -----  -------- ---- ------------------------------------------- --  ------"
    "  ------------  ------- ------- -------------- ----",
};
constexpr std::string_view kDetailLine =
    R"(\  \  \   \  \      \ \  \ \                                         \ \\   \   \)"
    R"( ##,###,###.##  \     \ \     \ \      \ \   \  \ \)";
constexpr std::string_view kDiscountLine = R"(                          $$#,###,###.##  Discount  Exp \      \)";
constexpr std::string_view kTotalRule =
    "                                                                                  -------------";
constexpr std::string_view kTotalLine =
    R"(                                                     \                       \   $$#,###,###.##)";
constexpr std::string_view kClosingRule =
    "                                                                                  =============";
constexpr std::string_view kLegend =
    "   * = Invoice Update, PB = Production Billing invoice, MB = Media Billing invoice,"
    " OT = Other manual entry of invoices";

// Packs the date and time into four bytes: month times 10 plus the last digit of the year, then
// day, hour and minute. For 14 March 1996 at 09:05 they are 36, 14, 9 and 5. The first byte
// reaches 129 at most, in December, so it has to be read back as unsigned.
std::string charges_stamp(const DateTime& date, std::string_view print_time) {
  return {static_cast<char>(date.month * 10 + date.year % 10), static_cast<char>(date.day),
          static_cast<char>(whole_value_of(slice(print_time, 1, 2))),
          static_cast<char>(whole_value_of(slice(print_time, 4, 2)))};
}

}  // namespace

Billlist::Billlist(const Platform& platform) : ReportProgram(platform, kStyle) {}

void Billlist::read_parameter() {
  chained_ = chain().parameter == "7";
  if (chained_) chain().next = "BILLPOST";
}

void Billlist::open_files() {
  archarg_.open();
  arctlgl_.open_if_present();
  // An empty charge file counts as nothing to print only while the control record has status "0".
  // With another status the report is still printed, with its totals at zero.
  const bool may_be_empty = arctlgl_.first() && arctlgl_.charges_status == "0";
  arctlgl_.close();
  summary_.open();
  no_charges_ = may_be_empty && !archarg_.first();
}

void Billlist::print_report() {
  page().begin();
  if (no_charges_) return output().print_line("There are no Charges to print.");
  console().show_blinking(13, " PRINTING CHARGES ");
  show_print_prompt();

  archarg_.blank();
  for (bool found = archarg_.start(); found && !poll_print_keys(); found = archarg_.next()) list_charge();
  // The totals are printed after a stop too, and then cover just the charges listed so far. The
  // summary below is left out in that case, which also keeps the stamp from being set.
  print_charge_totals();
  if (!operator_stop()) summary_.print_gl_summary();
}

void Billlist::list_charge() {
  // P gives 0 and M gives 1. For other letters find returns npos, the largest value there is,
  // which min brings down to 2.
  const std::size_t source = std::min(kBillingSourceCodes.find(archarg_.source.letter()), kOtherEntry);
  const Money amount = archarg_.amount.value();

  // Only other entries are distributed to G/L accounts here.
  const bool distributed = source == kOtherEntry;
  if (distributed) summary_.post_line(archarg_.period, amount, archarg_.debit_acct, archarg_.credit_acct);
  print_charge_line(kChargeSources[source].name, distributed);
  charge_source_totals_[source] += amount;
  charges_total_ += amount;
}

void Billlist::print_charge_line(std::string_view source_name, bool with_accounts) {
  const DateOrder order = settings().date_order;
  // An updated invoice loses the end of its description to make room for the mark that the legend
  // explains: 40 characters and " *" make 42.
  const std::string description =
      archarg_.update_flag == "U" ? join(slice(archarg_.description, 1, 40), " *") : archarg_.description.str();

  page().make_room(1);
  page().count(1);
  output().print_line_using(kDetailLine, archarg_.client, archarg_.invoice, archarg_.trans_date.in_order(order, '-'),
                            archarg_.job, description, source_name, archarg_.period.month_first(),
                            archarg_.amount.value(), with_accounts ? archarg_.debit_acct.text() : "",
                            with_accounts ? archarg_.credit_acct.text() : "", archarg_.entry_date.in_order(order, '-'),
                            join(archarg_.entry_time_hh, ':', archarg_.entry_time_mi), archarg_.entry_oper);

  // A discount stays with its charge, even on a full page.
  if (is_blank(archarg_.disc_amount)) return;
  output().print_line_using(kDiscountLine, archarg_.disc_amount.value(), archarg_.disc_exp_date.month_first('-'));
  page().count(1);
}

void Billlist::print_charge_totals() {
  // The block is kept on one page. Its ten lines are three rules, three sources, the grand total,
  // two blank lines and the legend, so another source needs a higher number in both calls.
  if (!page().fits(10)) page().begin();
  page().count(10);
  output().print_line(kTotalRule);
  for (std::size_t source = 0; source < kChargeSources.size(); ++source) {
    output().print_line_using(kTotalLine, kChargeSources[source].caption, charge_source_totals_[source]);
  }
  output().print_line(kTotalRule);
  output().print_line_using(kTotalLine, "Total charges", charges_total_);
  output().print_line(kClosingRule);
  output().blank_lines(2);
  output().print_line(kLegend);
}

int Billlist::print_heading() {
  output().print_line();
  output().print_line();
  // List and summary pages share this heading. Once the summary has begun, its own column heads
  // replace kHeads.
  summary_.print_heads_or(kHeads);
  return 7;
}

void Billlist::after_report() {
  if (!all_charges_listed() || to_screen()) return;
  write_out();
  stamp_charges_printed();
}

void Billlist::stamp_charges_printed() {
  // open_files closed this file after its check, so it is opened again here. The status and the
  // stamp change in a single rewrite.
  arctlgl_.open_if_present();
  arctlgl_.read_control_record();
  const Status status = arctlgl_.rewrite([this] {
    arctlgl_.charges_status = "2";
    arctlgl_.charges_stamp = charges_stamp(today(), page().print_time());
  });
  arctlgl_.require(status, Error::kControlRecordMissing);
}

std::string Billlist::choose_next_program() {
  // With no charges the posting program is passed over, even in a chained run, and the menu comes
  // next.
  if (!no_charges_) return ReportProgram::choose_next_program();
  clear_report_common();
  return chain().menu;
}

// The posting program prints with the same options, and on a network into a new capture.
void Billlist::clear_report_common() {
  if (all_charges_listed()) release_network_print(chained_ ? Recapture::kForNetworkPrinter : Recapture::kNever);
  if (!chained_) ReportProgram::clear_report_common();
}

}  // namespace kavlo
