/*
 * Walks the clients by AE or by number and, for each, the transactions of the control record's
 * period, and lets the derived class choose and print them. Client totals roll up into group
 * totals, and those into the overall totals, as each level closes. The first accepted transaction
 * of a client triggers the breaks and headings, so a client without one does not appear in the
 * report.
 */
#include "programs/period_report/period_report.h"

#include <utility>

namespace kavlo {
namespace {

constexpr std::string_view kClientLine = R"(\  \   \                                 \)";
constexpr std::string_view kGroupText = R"(\                         \)";
constexpr std::string_view kAeRangeText = R"(AE Totals for AEs  \ \ thru \ \)";

}  // namespace

PeriodReport::PeriodReport(const Platform& platform, const PeriodReportStyle& style)
    : EndOfPeriodReport(platform, style.report, style.link), style_(style), client_line_(page(), kClientLine) {}

// By AE, and all of them.
std::string PeriodReport::end_of_period_selection() { return left_aligned("A", kPeriodSelectionLength); }

void PeriodReport::read_report_options() {
  EndOfPeriodReport::read_report_options();
  const std::string& options = chain().report_options;
  // Anything but C at the start, even empty options, means AE order. Counted from 1, the AEs are
  // at 2-7 and the clients at 8-15, which fills kPeriodSelectionLength.
  by_ae_ = !options.starts_with('C');
  range_ = by_ae_ ? Range::at(options, 2, 5, 3) : Range::at(options, 8, 12, 4);
}

void PeriodReport::open_files() {
  // This key brings the clients of an AE together; without it start_group could open the same AE
  // more than once.
  if (by_ae_) client_.use_key(Client::kByAe);
  client_.open();
  artrans_.open();
  employee_.open_if_present();
  arctlgl_.open_if_present();
  arctlgl_.read_control_record();
}

// Assigning to the result writes into the client record, which is how print_report sets the start
// of its walk.
Field PeriodReport::group_code() const {
  if (by_ae_) return client_.ae;
  return client_.number;
}

void PeriodReport::print_report() {
  show_working_on("");
  show_print_prompt();

  group_code() = range_.from();
  for (bool found = client_.start(); found && !poll_print_keys(); found = client_.next()) {
    if (range_.ends_before(group_code())) break;
    show_working_on("WORKING ON");
    scan_client_transactions();
    if (operator_stop()) break;
  }
  print_closing_pages();
}

void PeriodReport::show_working_on(std::string_view words) {
  console().show_message(
      13, by_ae_ ? join(words, ' ', client_.ae, " (", client_.number, ')') : join(words, ' ', client_.number));
}

void PeriodReport::scan_client_transactions() {
  // Clears what is left of the key, so that the search begins at the client's first transaction in
  // the period.
  artrans_.blank();
  artrans_.period = arctlgl_.period;
  artrans_.client = client_.number;
  for (bool found = artrans_.start(); found; found = artrans_.next()) {
    if (artrans_.period != arctlgl_.period || artrans_.client != client_.number) return;

    if (const std::optional<Entry> entry = classify(artrans_)) {
      if (client_.number != client_line_.number()) start_client();
      client_line_.make_room(2);
      page().count(1);
      print_detail_line(artrans_, *entry);
      client_totals_.add(entry->column, entry->amount);
    }
    if (poll_print_keys()) return;
  }
}

// A client appears only once it has a line, and so does its group.
void PeriodReport::start_client() {
  // The old client closes first, so that its totals reach its own group before start_group ends
  // that group. set_client must follow both, because any_printed() goes by the number it sets.
  if (any_printed()) end_client();
  if (group_code() != last_group_) start_group();
  client_line_.set_client(client_.number, client_.name);
  client_line_.print_client_line();
}

void PeriodReport::start_group() {
  // end_group takes the code and name from employee_, so it must run before the look-up of the new
  // AE. That look-up in turn precedes the page, whose heading shows the name.
  if (any_printed()) end_group();
  last_group_ = group_code();
  if (by_ae_) {
    employee_.code = client_.ae;
    employee_.look_up();
  }
  page().restart_numbering();
  page().begin();
}

void PeriodReport::end_client() {
  print_client_totals(client_totals_);
  group_totals_ += std::exchange(client_totals_, {});
}

void PeriodReport::end_group() {
  print_group_totals(group_totals_);
  if (by_ae_) ae_table_.push_back({employee_.code.str(), employee_.name.str(), group_totals_});
  all_totals_ += std::exchange(group_totals_, {});
}

void PeriodReport::print_closing_pages() {
  if (any_printed()) {
    end_client();
    end_group();
  }
  // Set after the last group is closed, so that a page begun for its totals keeps the ordinary
  // headings.
  summary_mode_ = by_ae_;
  if (!any_printed()) return print_no_data_page(style_.no_data_message);
  if (!by_ae_) return;

  page().restart_numbering();
  page().begin();
  print_ae_summary(ae_table_, all_totals_);
}

int PeriodReport::print_heading() {
  const std::string period = "Acctng period " + arctlgl_.period.month_first();
  output().blank_lines(2);
  // Pads the selection so that the period ends at the right edge of the page.
  output().print_line(left_aligned(selection_text(), style_.report.page_width - period.size()) + period);
  output().blank_lines(1);
  for (const std::string_view head : summary_mode_ ? style_.summary_heads : style_.heads) output().print_line(head);
  return 9;
}

std::string PeriodReport::selection_text() const {
  if (!by_ae_) return "By clients";
  if (!summary_mode_) return format_using(kGroupText, join(trimmed(employee_.code), ' ', left_trimmed(employee_.name)));
  return all_selected() ? "All AEs" : format_using(kAeRangeText, range_.from(), range_.thru());
}

}  // namespace kavlo
