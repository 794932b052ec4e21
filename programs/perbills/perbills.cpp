/*
 * Supplies the parts of PeriodReport that are particular to charges: which transactions count, how
 * they print, and totals split by source. The base class reads clients and transactions, hands
 * those that classify accepts to print_detail_line, and passes the finished sums to the totals
 * methods. An index into kSources is also the column in ColumnTotals, so the order of that table
 * ties classify to the printing.
 */
#include "programs/perbills/perbills.h"

namespace kavlo {
namespace {

// PeriodReport keeps a reference to this style, so it must outlive the report. The empty third
// summary heading still takes up a line, as the base class prints three headings in either mode.
constexpr PeriodReportStyle kStyle{
    .report = {.screen_title = "Print Current Period Charges",
               .page_title = "CURRENT PERIOD CHARGES",
               .page_length = 60,
               .page_width = 79,
               .destination_position = kPeriodSelectionLength + 1,
               .cleans_heading_code = true},
    .link = Link::kCharges,
    .heads = {"Client                                                        Fr",
              "Inv #  Date  Job  Description                                 om         Amount",
              "------ ----- ---- ------------------------------------------- -- --------------"},
    .summary_heads = {"  AE  AE Name                           Amount",  //
                      "  --- -------------------------  -------------", ""},
    .no_data_message = "**No Current Charges to print.**",
};

// letter is matched against the transaction's source, code goes on the charge line and caption
// beside the totals.
struct Source {
  std::string_view letter;
  std::string_view code;
  std::string_view caption;
};

// In the order of their columns.
constexpr std::array<Source, 3> kSources{{
    {"P", "PB", "Total Production Billing"},
    {"M", "MB", "Total Media Billing"},
    {"O", "OT", "Total Other manual entry"},
}};

constexpr std::string_view kCharge =
    R"(\   \  \\-\\ \  \ \                                         \ \\ ###,###,###.##)";
constexpr std::string_view kClientRule =
    "                                                                  -------------";
constexpr std::string_view kClientTotal =
    "                                                  Client Total #,###,###,###.##";
constexpr std::string_view kAeRule = "                                                                  =============";
constexpr std::string_view kAeTotal = "                                                     AE  Total #,###,###,###.##";
constexpr std::string_view kSourceTotal =
    R"(                                   \                      \    #,###,###,###.##)";
constexpr std::string_view kLegend = "PB = Production Billing   MB = Media Billing   OT = Other manual entry";

constexpr std::string_view kSummaryLine = R"(   \ \ \                       \###,###,###.##)";
constexpr std::string_view kSummaryRule = "                                --------------";
constexpr std::string_view kSummaryTotal = "      Total all AEs           #,###,###,###.##";
constexpr std::string_view kSummarySourceTotal = R"(  \                      \    #,###,###,###.##)";

}  // namespace

Perbills::Perbills(const Platform& platform) : PeriodReport(platform, kStyle) {}

// Needs a type letter of C or F and a source from the table; otherwise the transaction is left
// out. Type C from source M becomes column 1, which prints as MB.
std::optional<PeriodReport::Entry> Perbills::classify(const Artrans& transaction) const {
  if (!is_one_of(transaction.trans_type.letter(), "CF")) return std::nullopt;
  for (std::size_t column = 0; column < kSources.size(); ++column) {
    if (transaction.source == kSources[column].letter) return Entry{column, transaction.amount.value()};
  }
  return std::nullopt;
}

void Perbills::print_detail_line(const Artrans& transaction, const Entry& entry) {
  output().print_line_using(kCharge, transaction.invoice, transaction.trans_date.mm(), transaction.trans_date.dd(),
                            transaction.job, transaction.description, kSources[entry.column].code, entry.amount);
}

void Perbills::print_client_totals(const ColumnTotals& totals) {
  client_line().make_room(4);
  page().count(4);
  output().print_line(kClientRule);
  output().print_line_using(kClientTotal, totals.sum());
  output().blank_lines(1);
}

void Perbills::print_group_totals(const ColumnTotals& totals) {
  // print_source_totals takes six lines, three blank and three of totals; AE order adds two rules
  // and a total, which makes nine.
  const int lines = by_ae() ? 9 : 6;
  client_line().make_room(lines + 1);
  page().count(lines);
  // In client order the group is a single client, whose total has just been printed, so only the
  // split by source is new.
  if (by_ae()) {
    output().print_line(kAeRule);
    output().print_line_using(kAeTotal, totals.sum());
    output().print_line(kAeRule);
  }
  print_source_totals(kSourceTotal, totals);
  output().blank_lines(page().lines_left() + 1);
  print_legend();
}

// Prints six lines, a number that both callers count on when they ask for room.
void Perbills::print_source_totals(std::string_view picture, const ColumnTotals& totals) {
  output().blank_lines(3);
  for (std::size_t column = 0; column < kSources.size(); ++column) {
    output().print_line_using(picture, kSources[column].caption, totals[column]);
  }
}

// The summary's pages have no footer.
void Perbills::print_ae_summary(const std::vector<AeTotals>& aes, const ColumnTotals& all_aes) {
  for (const AeTotals& ae : aes) {
    // The sum decides, as one amount is shown: 100.00 from source P and -100.00 from source M
    // leave the AE out, though both still count in the totals by source.
    if (ae.totals.sum().is_zero()) continue;
    page().count(1);
    output().print_line_using(kSummaryLine, ae.code, ae.name, ae.totals.sum());
    if (!page().fits(2)) page().begin();
  }
  // Rule, total, six lines for the sources, rule and total make the ten that are kept together.
  if (!page().fits(10)) page().begin();
  output().print_line(kSummaryRule);
  output().print_line_using(kSummaryTotal, all_aes.sum());
  print_source_totals(kSummarySourceTotal, all_aes);
  output().print_line(kSummaryRule);
  output().print_line_using(kSummaryTotal, all_aes.sum());
}

void Perbills::print_footer() {
  output().blank_lines(page().lines_left());
  print_legend();
}

void Perbills::print_legend() { output().print_line(centre_text(kLegend, 1, kStyle.report.page_width)); }

// Output to the screen is shown even after Esc, and even though that ends an end-of-period run.
std::string Perbills::choose_next_program() {
  chain().next = kOptionsProgram;
  // A run over the whole range that does not go to the screen is left to PeriodReport; a partial
  // one, or one on the screen, goes on to view_or_repeat.
  if (!to_screen() && all_selected()) return PeriodReport::choose_next_program();
  mark_options_used();
  return view_or_repeat();
}

}  // namespace kavlo
