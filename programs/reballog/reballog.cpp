#include "programs/reballog/reballog.h"

#include <algorithm>

#include "programs/reballog/audit_dialogue.h"

namespace kavlo {
namespace {

constexpr ReportStyle kStyle{
    .screen_title = "Print Data Entry Verification List",
    .page_title = "DATA ENTRY VERIFICATION LIST",
    .page_length = 60,
    .page_width = 132,
};

constexpr std::string_view kAllRecords = "A";
constexpr int kProgressRow = 12;

// More records than this are a sign of trouble with the books.
constexpr int kManyChanges = 250;

// So many are marked in a fraction of a second, which is as long as another workstation should have to wait.
constexpr std::size_t kMarksPerTransaction = 10'000;

// In the books folder, where every workstation looks for it. It holds nothing: it is there to be locked.
constexpr std::string_view kListLock = "REBALLOG.LOCK";

}  // namespace

Reballog::Reballog(const Platform& platform) : ReportProgram(platform, kStyle) {}

// The destination serves only to choose a network printer.
void Reballog::read_report_options() {
  const PrintOptions asked = PrintOptions::at(chain().report_options, 1);
  set_print_options({.destination = asked.names_network_printer() ? asked.destination : "P"});
}

// The file does not exist before the first change; the list is then empty.
void Reballog::open_files() {
  std::optional<Descriptor> lock = take_for_this_run(kListLock, "the balancing audit list");
  if (!lock) return;
  list_lock_.emplace(std::move(*lock));
  arufix_.open_if_present();
}

void Reballog::print_report() {
  page().add_to_title(111, "Oper " + settings().oper_code);
  page().begin();
  show_print_prompt();
  console().color_normal();
  console().print_at(kProgressRow, 27, "Working on");

  const bool all_records = chain().parameter == kAllRecords;
  for (bool found = arufix_.first(); found && !poll_print_keys(); found = arufix_.next()) {
    const bool marked = arufix_.printed == "Y";
    if (all_records || !marked) {
      if (arufix_.kind == "B") show_audit_progress();
      lines_.print_audit_record(arufix_);
    }
    if (!marked) unmarked_.push_back(arufix_.position());
    ++record_count_;
  }
  lines_.print_audit_balance_lines();
}

void Reballog::show_audit_progress() {
  console().color_normal();
  console().print_at(kProgressRow, 39,
                     format_using(R"(\  \-\   \  Record ##### )", arufix_.client, arufix_.invoice, record_count_));
}

int Reballog::print_heading() {
  output().print_line();
  lines_.print_heads();
  output().print_line();
  output().print_line();
  return 8;
}

void Reballog::after_report() {
  write_out();
  release_network_print(Recapture::kAlways);

  switch (ask_for_confirmation(console())) {
    case Confirmation::kPrintedCorrectly:
      return mark_listed_records();
    case Confirmation::kQuit:
      return;
    case Confirmation::kAgainWithAllRecords:
      chain().parameter = kAllRecords;
      return set_operator_stop();
    case Confirmation::kAgain:
      return set_operator_stop();
  }
}

// Only the records that reached the paper: not those behind an Esc, nor those added since.
void Reballog::mark_listed_records() {
  console().show_blinking(22, " PLEASE WAIT ... ");
  console().refresh();
  std::size_t passed = 0;
  for (std::span<const RecordPosition> rest = unmarked_; !rest.empty();) {
    const std::size_t count = std::min(rest.size(), kMarksPerTransaction);
    passed += mark(rest.first(count));
    rest = rest.subspan(count);
  }
  list_lock_.reset();
  console().clear_screen();

  // Whatever did that went round the list, and the paper no longer tells the whole story.
  if (passed > 0) {
    console().status_message_wait(
        join("Listed records that another workstation removed or marked meanwhile: ", std::to_string(passed)));
  }
  if (record_count_ > kManyChanges) advise_calling_support(console());
}

std::size_t Reballog::mark(std::span<const RecordPosition> positions) {
  std::size_t passed = 0;
  Transaction marking(books(), {&arufix_});
  for (const RecordPosition& position : positions) {
    if (!arufix_.read_at(position) || arufix_.printed == "Y") {
      ++passed;
      continue;
    }
    arufix_.require(arufix_.rewrite([this] { arufix_.printed = "Y"; }), Error::kRequestFailed);
  }
  marking.commit();
  return passed;
}

std::string Reballog::choose_next_program() {
  if (operator_stop()) return std::string(kOptionsProgram);
  clear_report_common();
  return chain().menu;
}

void Reballog::before_hand_over() { console().clear_row(kProgressRow); }

}  // namespace kavlo
