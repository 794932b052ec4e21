/*
 * Prints the receipt history in one pass over arhist_ in client order, with totals per client and
 * grand totals at the end. print_report reads and filters the lines, a change of client closes one
 * section and opens the next, and print_receipt_line adds to the client's totals. Those reach the
 * grand totals when they are printed, so the last client must be closed before the grand totals.
 */
#include "programs/paytrail/paytrail.h"

namespace kavlo {
namespace {

constexpr ReportStyle kStyle{
    .screen_title = "Print Client Receipt History",
    .page_title = "CLIENT RECEIPT HISTORY",
    .page_length = 60,
    .page_width = 79,
    .destination_position = 38,
};

constexpr std::string_view kHeads[] = {
    "Client                               Amount                  Invoice  Acctng",
    "Chk #    Check Amount  Inv #        Applied    Date           Amount  Period",
    "------  -------------  -----  -------------  --------  -------------  ------",
};
constexpr std::string_view kClientLine = R"(\  \    \                                 \)";
// The three pictures from here on keep the same column positions: a further line of a receipt
// leaves the check amount blank, and an overpayment has no invoice amount.
constexpr std::string_view kNewReceiptLine =
    R"(\   \   ##,###,###.##  \   \  ##,###,###.##  \      \  ##,###,###.##   \\-\\)";
constexpr std::string_view kSameReceiptLine =
    R"(\   \                  \   \  ##,###,###.##  \      \  ##,###,###.##   \\-\\)";
constexpr std::string_view kOverpaymentLine =
    R"(\   \                  \   \  ##,###,###.##* \      \                  \\-\\)";
constexpr std::string_view kClientRule = "        -------------         -------------";
// Stands above kTotalsLine, so that the two lines read as "Grand Totals".
constexpr std::string_view kGrandRule = "Grand   =============         =============";
constexpr std::string_view kTotalsLine = "Totals ###,###,###.##        ###,###,###.##";
constexpr std::string_view kLegend = " = Overpayment for client     * Not included in 'Amount Applied' total";

}  // namespace

Paytrail::Paytrail(const Platform& platform) : LedgerReport(platform, kStyle), client_line_(page(), kClientLine) {}

void Paytrail::read_report_options() {
  LedgerReport::read_report_options();
  selection_ = ReceiptSelection::from_options(chain().report_options);
}

void Paytrail::open_files() {
  arhist_.open();
  client_.open_if_present();
}

void Paytrail::print_report() {
  show_print_prompt();
  show_progress();

  arhist_.client = selection_.clients.from();
  // The operator's keys can also end the loop; the totals below then cover what was listed so far.
  for (bool found = arhist_.start(); !poll_print_keys() && found; found = arhist_.next()) {
    if (selection_.clients.ends_before(arhist_.client)) break;
    if (!selection_.takes(arhist_)) continue;
    check_receipt_client_break();
    // A line with a blank check still opens its client's section, but adds no line or amount to
    // it.
    if (!is_blank(arhist_.check)) print_receipt_line();
  }

  if (!any_printed_) return print_no_data_page("** No Client Receipt History to print **");
  print_receipt_client_totals();
  print_grand_totals(kGrandRule, kTotalsLine, grand_totals_.checks, grand_totals_.applied);
}

void Paytrail::show_progress() { console().show_message(13, join("Printing Client ", client_.number)); }

void Paytrail::check_receipt_client_break() {
  if (arhist_.client == client_line_.number()) return;
  // The number is empty before the first client, which has no predecessor to total and needs the
  // first page instead.
  client_line_.number().empty() ? page().begin() : print_receipt_client_totals();
  start_receipt_client();
  client_line_.print_client_line();
}

void Paytrail::start_receipt_client() {
  client_.number = arhist_.client;
  client_.look_up();
  client_line_.set_client(client_.number, client_.name);
  // print_receipt_client_totals leaves these amounts in place, so they are cleared here.
  client_totals_ = {};
  show_progress();
}

void Paytrail::print_receipt_line() {
  any_printed_ = true;
  client_line_.make_room(2);
  page().count(1);

  const Arhist& line = arhist_;
  const std::string date = line.trans_date.in_order(settings().date_order, '/');
  const Money applied = line.applied_amount.value();
  // Returns before is_new is asked, so an overpayment neither uses up the first line of its
  // receipt nor enters the totals.
  if (line.is_overpayment()) {
    output().print_line_using(kOverpaymentLine, line.check, line.invoice, applied, date, line.period.mm(),
                              line.period.yy());
    ovpy_on_page_ = true;
    return;
  }

  // If a check of 500.00 is applied as 300.00 and 200.00 under one serial, the first line adds
  // 500.00 to checks, the second adds nothing there, and applied reaches 500.00.
  if (receipts_.is_new(line)) {
    const Money check_amount = line.check_amount.value();
    output().print_line_using(kNewReceiptLine, line.check, check_amount, line.invoice, applied, date,
                              line.invoice_amount.value(), line.period.mm(), line.period.yy());
    client_totals_.checks += check_amount;
  } else {
    output().print_line_using(kSameReceiptLine, line.check, line.invoice, applied, date, line.invoice_amount.value(),
                              line.period.mm(), line.period.yy());
  }
  client_totals_.applied += applied;
}

void Paytrail::print_receipt_client_totals() {
  client_line_.make_room(3);
  page().count(3);
  output().print_line(kClientRule);
  output().print_line_using(kTotalsLine, client_totals_.checks, client_totals_.applied);
  output().blank_lines(1);
  grand_totals_.checks += client_totals_.checks;
  grand_totals_.applied += client_totals_.applied;
}

int Paytrail::print_heading() {
  output().blank_lines(2);
  selection_.print(output());
  output().blank_lines(1);
  for (const std::string_view head : kHeads) output().print_line(head);
  // Cleared with the heading, so that print_footer judges by the lines of its own page.
  ovpy_on_page_ = false;
  return 12;  // one more than are printed
}

// Only a page with an overpayment on it needs the legend.
void Paytrail::print_footer() {
  if (!ovpy_on_page_) return;
  // With 10 lines left, 8 blank lines and 1 more put the legend on the tenth.
  output().blank_lines(page().lines_left() - 2);
  output().blank_lines(1);
  output().print_line(join(kOverpaymentPrefix, kLegend));
}

}  // namespace kavlo
