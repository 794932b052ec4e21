/*
 * Reads the clients by account executive and charts how long each one's payments took, month by
 * month. Every payment is added to four tallies at once: the month's, the client's, the
 * executive's and that of all executives. A new executive first prints the summary of the one
 * before, then starts a page; the summary of all comes last. `current_ae_` steers both this break
 * and the heading, where an empty one stands for all executives, so it must be set before a page
 * begins.
 */
#include "programs/payspeed/payspeed.h"

namespace kavlo {
namespace {

constexpr ReportStyle kStyle{
    .screen_title = "Print Client Average Days to Pay",
    .page_title = "AVERAGE DAYS TO PAY REPORT",
    .page_length = 60,
    .page_width = 131,
    .destination_position = 23,
};

constexpr std::string_view kAeLine = R"(   Account Executive  \ \ \                        \)";
constexpr std::string_view kClientLine =
    R"(\  \  \              \ |)"
    "                                                                                                        |";
constexpr std::string_view kLegend = "X = Average for the month   , A = Average for all months";

// What a client's line of the chart must have left of the page.
constexpr int kRoomForLine = 4;

}  // namespace

Payspeed::Payspeed(const Platform& platform) : LedgerReport(platform, kStyle), client_line_(page(), kClientLine) {}

void Payspeed::read_report_options() {
  LedgerReport::read_report_options();
  // The three lower limits come first, in positions 1 to 11, then the three upper ones in 12 to
  // 22. The destination follows in 23.
  aes_ = Range::at(chain().report_options, 1, 12, 3);
  clients_ = Range::at(chain().report_options, 4, 15, 4);
  months_ = PeriodRange::at(chain().report_options, 8, 19);
}

void Payspeed::open_files() {
  client_.open();
  ard2pay_.open();
  employee_.open_if_present();
}

void Payspeed::print_report() {
  show_print_prompt();

  client_.ae = aes_.from();
  for (bool found = client_.start(); found && !operator_stop(); found = client_.next()) {
    if (poll_print_keys() || aes_.ends_before(client_.ae)) break;
    // Client numbers start over with each executive, so one outside the range is passed over and
    // does not end the reading. A client without payments in the chosen months prints nothing and
    // starts no page.
    if (clients_.holds(client_.number) && find_first_payment()) print_client();
    console().show_message(13, join("Looking at A.E. & Client ", client_.ae, "  ", client_.number));
  }

  // Still empty when no client had a payment, and then there is no average to divide.
  if (current_ae_.empty()) return print_no_data_page("**No Average Days to pay records to print.**");
  print_ae_average();
  print_all_ae_average();
}

// Leaves the file at the client's first payment in the months chosen, which is where
// `print_client` takes it up.
bool Payspeed::find_first_payment() {
  ard2pay_.client = client_.number;
  ard2pay_.month = months_.from();
  return ard2pay_.start() && is_selected_payment();
}

bool Payspeed::is_selected_payment() const {
  return ard2pay_.client == client_.number && months_.holds(ard2pay_.month);
}

// Expects the first payment to have been read. Payments of 20 and 30 days in one month and 40 in
// the next give month averages of 25 and 40, but a client average of 30, since each payment weighs
// the same.
void Payspeed::print_client() {
  if (client_.ae != current_ae_) start_ae();
  client_line_.set_client(client_.number, client_.name);
  client_line_.print_client_line();

  DaysTally client_payments;
  client_months_ = 0;
  for (bool more = true; more; ++client_months_) {
    // Kept as a copy, because the next reading replaces the record before the month is compared.
    const std::string month = ard2pay_.month.str();
    DaysTally month_payments;
    do {
      const int days = whole_value_of(ard2pay_.days);
      month_payments.add(days);
      client_payments.add(days);
      ae_summary_.add(month, days);
      all_summary_.add(month, days);
      // The order matters: after a stop nothing more is read, and the record is tested only if
      // there was one. What has been added by then is still printed.
      more = !poll_print_keys() && ard2pay_.next() && is_selected_payment();
    } while (more && ard2pay_.month == month);
    take_lines(1);
    chart_.print_month_line(month, month_payments);
  }
  take_lines(2);
  chart_.print_average(client_payments);
}

// Asks for four lines even where one or two are counted, so an average is not parted from the rule
// below it.
void Payspeed::take_lines(int count) {
  client_line_.make_room(kRoomForLine);
  page().count(count);
}

void Payspeed::start_ae() {
  // Printed before `current_ae_` changes: if the summary needs a new page, its heading must still
  // name the old executive.
  if (!current_ae_.empty()) print_ae_average();
  employee_.code = current_ae_ = client_.ae;
  employee_.look_up();
  page().restart_numbering();
  page().begin();
}

void Payspeed::print_ae_average() {
  // Room is made for the whole summary, so that it stands on one page.
  page().make_room(summary_lines());
  print_summary("AE Average", ae_summary_);
  ae_summary_.start_again();
}

void Payspeed::print_all_ae_average() {
  // Cleared before the page begins, so that the heading names all executives.
  current_ae_.clear();
  page().restart_numbering();
  page().begin();
  print_summary("All AE's Average", all_summary_);
}

void Payspeed::print_summary(std::string_view caption, const DaysSummary& summary) {
  // Counted before the legend is placed, as the lines left decide how far down the page it goes.
  page().count(summary_lines());
  chart_.print_summary(caption, summary);
  print_legend(page().lines_left() + 1);
}

int Payspeed::print_heading() {
  output().blank_lines(2);
  output().print_line(selection_line());
  output().blank_lines(2);
  // Both branches print four lines, so the count returned below holds for either heading.
  if (current_ae_.empty()) {
    output().print_line("   All Account Executive ");
    output().blank_lines(3);
  } else {
    output().print_line_using(kAeLine, current_ae_, employee_.name);
    output().blank_lines(2);
    output().print_line("Client No. & Name");
  }
  chart_.print_scale_heading();
  return 15;
}

std::string Payspeed::selection_line() const {
  const std::string aes = aes_.is_all() ? " All AE's " : join(" AE ", aes_.from(), " thru ", aes_.thru());
  // The wording depends on the executives as well: "and" joins two parts that both say all, "for"
  // follows a range.
  const std::string all_clients = aes_.is_all() ? " and All Clients" : " for All CLients";
  const std::string clients =
      clients_.is_all() ? all_clients : join(" for Clients ", clients_.from(), " thru ", clients_.thru());
  return join(aes, clients, " from ", period_text(months_.from()), "  thru ", period_text(months_.thru()));
}

void Payspeed::print_legend(int blank_lines) {
  output().blank_lines(blank_lines);
  output().print_line(centre_text(kLegend, 1, kStyle.page_width));
}

// Unlike the other reports, this one marks its options as used after Esc too.
std::string Payspeed::choose_next_program() {
  if (operator_stop()) mark_options_used();
  return LedgerReport::choose_next_program();
}

}  // namespace kavlo
