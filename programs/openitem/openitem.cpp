/*
 * Reads the transactions in order of client and invoice and hands those selected to the
 * `MasterListing`. A change of invoice closes the old balance; a change of client also prints the
 * old client's unapplied credits and totals before the new client starts. The listing holds the
 * number of the current client, and an empty number means that nothing has been started yet. It is
 * created once the options are read, and the page's heading and footer need it, so no page may
 * begin earlier.
 */
#include "programs/openitem/openitem.h"

#include "datafiles/records/arctlgl.h"

namespace kavlo {
namespace {

constexpr ReportStyle kStyle{
    .screen_title = "Print A/R Master File Listing",
    .page_title = "A/R MASTER FILE LISTING",
    .page_length = 60,
    .page_width = 126,
    .destination_position = 14,
};

}  // namespace

Openitem::Openitem(const Platform& platform) : EndOfPeriodReport(platform, kStyle, Link::kMaster) {}

// All clients and all activity, through the current period or, failing that, through the last there can be.
std::string Openitem::end_of_period_selection() {
  DataFile<Arctlgl> arctlgl(books());
  if (!arctlgl.open_if_present() || !arctlgl.first()) arctlgl.period = "9912";
  // Laid out as `read_report_options` takes it apart: eight blanks for the two client numbers, the
  // flag, then month and year. Period 9912 gives "N1299" after the blanks, thirteen characters in
  // all, just ahead of the destination in position 14.
  return join(blanks(8), 'N', arctlgl.period.mm(), arctlgl.period.yy());
}

void Openitem::read_report_options() {
  EndOfPeriodReport::read_report_options();
  const std::string options = left_aligned(chain().report_options, kStyle.destination_position);
  clients_ = Range::at(options, 1, 5, 4);
  unapplied_only_ = slice(options, 9, 1) == "Y";
  // The options hold the month before the year. Turned round, "1299" becomes "9912", the form in
  // which the records' periods are compared with it.
  thru_period_ = join(slice(options, 12, 2), slice(options, 10, 2));
  listing_.emplace(page(), settings().date_order, unapplied_only_);
}

void Openitem::open_files() {
  artrans_.open();
  client_.open_if_present();
  arunapcr_.open();
  arclfin_.open_if_present();
  arinvbal_.open();
}

void Openitem::print_report() {
  console().show_message(13, join("Printing Client ", client_.number));
  show_print_prompt();

  artrans_.client = clients_.from();
  for (bool found = artrans_.start(); found && !poll_print_keys(); found = artrans_.next()) {
    if (clients_.ends_before(artrans_.client)) break;
    if (is_selected()) dispatch_master_record();
    // The record just handled may have seen the stop key, as `dispatch_master_record` drops the
    // answer of its own poll.
    if (operator_stop()) break;
  }
  // No client was started, so there are no totals to print. Otherwise the last client is still
  // open, since only the start of another one ends it.
  if (listing_->client().empty()) return print_no_data_page("** No A/R Master to print **");
  end_master_client();
  listing_->print_grand_totals();
}

bool Openitem::is_selected() const {
  return artrans_.period <= thru_period_ && artrans_.tail_mark == kLiveTailMark && artrans_.trans_type != "X";
}

bool Openitem::is_charge() const { return artrans_.trans_type == "C" && has_charge_source(artrans_); }

// The client is compared too, because two clients may have the same invoice number.
bool Openitem::is_of_current_invoice() const {
  return artrans_.invoice == invoice_ && artrans_.client == listing_->client();
}

void Openitem::dispatch_master_record() {
  // The breaks come first even if the detail is then left out, so a client can be listed with
  // totals and no transaction lines.
  if (has_column(artrans_)) {
    master_breaks();
    print_master_detail();
    static_cast<void>(poll_print_keys());
  } else if (unapplied_credits_remain()) {
    // An overpayment prints no line, but it brings its client into the listing, and so the client's credits.
    master_breaks();
  }
}

// Whether the client being listed, or any after it, has one.
bool Openitem::unapplied_credits_remain() {
  // Clearing the record first leaves only the client in the key, so the search starts at that
  // client's first credit. The file stays at the credit found, and `end_master_client` reads on
  // from there.
  arunapcr_.blank();
  arunapcr_.client = listing_->client().empty() ? clients_.from() : listing_->client();
  return arunapcr_.start();
}

// The old invoice is closed while the listing still has the old client, so that its balance goes
// into the right totals. Both flags describe one invoice and start afresh with each.
void Openitem::master_breaks() {
  if (is_of_current_invoice()) return;
  listing_->close_invoice();
  if (artrans_.client != listing_->client()) start_master_client();
  invoice_ = artrans_.invoice;
  balance_read_ = consolidated_ = false;
}

void Openitem::start_master_client() {
  // The first client begins the first page; every later one first ends the client before it, while
  // the listing still holds that number.
  listing_->client().empty() ? page().begin() : end_master_client();
  client_.number = artrans_.client;
  client_.look_up();
  arclfin_.client = artrans_.client;
  // A record in `arclfin_` is what makes the client subject to finance charges.
  listing_->start_client(client_, arclfin_.read());
  console().show_message(13, join("Printing Client ", client_.number));
}

void Openitem::end_master_client() {
  // Already done when `master_breaks` leads here, but needed for the last client of the run.
  listing_->close_invoice();
  // The credit found may be a later client's, so the number is checked before the first one is
  // printed as well.
  for (bool found = unapplied_credits_remain(); found && arunapcr_.client == listing_->client();
       found = arunapcr_.next()) {
    if (arunapcr_.flag != "I" && arunapcr_.period <= thru_period_) listing_->print_unapplied_line(arunapcr_);
  }
  listing_->print_client_totals();
}

void Openitem::print_master_detail() {
  const Money amount = artrans_.amount.value();
  // With unapplied credits only, a receipt of 50.00 is passed over, while one of -50.00 or any
  // amount from source "I" is listed.
  if (unapplied_only_ && artrans_.source != "I" && !amount.is_negative()) return;
  if (consolidated_ && is_charge()) return;

  listing_->start_line();
  // Read once for each invoice, and only when a line of it is to be printed.
  if (!balance_read_) read_invoice_balance();
  if (arinvbal_.status == "U" && is_charge() && !unapplied_only_) return print_consolidated_charges();
  listing_->print_transaction(artrans_, amount);
}

void Openitem::read_invoice_balance() {
  arinvbal_.client = artrans_.client;
  arinvbal_.invoice = artrans_.invoice;
  balance_read_ = arinvbal_.read();
  if (!balance_read_) {
    throw arinvbal_.failure(Error::kBalanceRecordMissing, join("Invoice ", artrans_.invoice, " of client ",
                                                               artrans_.client, " has no balance record."));
  }
}

// At the invoice's first charge: one line for all its charges, which shows the last of them with their sum. The
// reading then goes on from the first, so that whatever lies between them is listed too.
void Openitem::print_consolidated_charges() {
  // The loop reads past the invoice's end, so the place is kept. Charges of 100.00 and 50.00 with
  // a receipt of 30.00 between them print as a charge of 150.00, then the receipt. `consolidated_`
  // keeps the second charge from printing again, and the balance comes to 120.00.
  const RecordPosition first_charge = artrans_.position();
  Artrans last_charge;
  Money sum;
  for (bool found = true; found && is_of_current_invoice(); found = artrans_.next()) {
    if (!is_selected() || !is_charge()) continue;
    // The record is copied because `artrans_` moves on with the next reading.
    last_charge.set_record(artrans_.record());
    sum += artrans_.amount.value();
  }
  if (!artrans_.read_at(first_charge)) throw artrans_.failure(Error::kRequestFailed);

  listing_->print_transaction(last_charge, sum);
  consolidated_ = true;
}

int Openitem::print_heading() {
  output().blank_lines(2);
  output().print(all_selected() ? "All Clients " : join("For Clients ", clients_.from(), " thru ", clients_.thru()));
  output().print(unapplied_only_ ? ", only unapplied credits and overpayments" : ", all activity");
  // Period 9912 is shown as 12-99.
  output().print_line(join(" through period ", slice(thru_period_, 3, 2), '-', slice(thru_period_, 1, 2)));
  output().blank_lines(1);
  listing_->print_heads();
  return 11;
}

}  // namespace kavlo
