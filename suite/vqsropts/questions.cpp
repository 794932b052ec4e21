/*
 * Builds the questions for one report from its task: first where it is to go, then what it is to
 * list. The selection is worked out first, because it fixes the position at which the
 * destination's answer lies. The small builders make one question each and can be nested, as when
 * only_if takes the result of codes. Answers share one set of options, so positions and widths
 * must not overlap, except where a marker is kept beyond them.
 */
#include "suite/vqsropts/questions.h"

#include <algorithm>

#include "report/print_options.h"
#include "shell/number_text.h"

namespace kavlo {
namespace {

using enum Question::Kind;
using Condition = Question::Condition;

constexpr std::string_view kNetworkPrinters = "0123456789";
constexpr std::string_view kOpenLimits = "blank = no limit";

// The first letter becomes the answer offered, so their order matters: "AC" offers A, and "NY"
// offers N.
Question letter(std::string_view caption, std::size_t position, const std::string& letters, std::string hint) {
  return {.caption = caption,
          .position = position,
          .hint = std::move(hint),
          .offered = letters.substr(0, 1),
          .letters = letters};
}

Question yes_or_no(std::string_view caption, std::size_t position, bool offered) {
  return letter(caption, position, offered ? "YN" : "NY", "Y or N");
}

// Number 2 is kept at 64 + 2 = 66, so the markers of one report need different numbers.
Question marker(std::string_view caption, std::size_t number, char byte, bool offered) {
  Question question = yes_or_no(caption, Questionnaire::kMarkersPosition + number, offered);
  question.marker = byte;
  return question;
}

Question count(std::string_view caption, std::size_t position, std::string offered) {
  return {.caption = caption, .kind = kCount, .width = 3, .position = position, .offered = std::move(offered)};
}

// Fills the members by their order in Question. A limit left blank is the report's to widen, as
// lowest and highest stay empty.
Question codes(std::string_view caption, std::size_t width, std::size_t from, std::size_t thru) {
  return {caption, kCode, width, from, thru, std::string(kOpenLimits)};
}

// For the limits that a report compares exactly as they arrive.
Question bounded(Question range) {
  // Compared as it arrives, a blank upper limit would lie below every code made of digits and shut
  // them all out.
  range.highest = fill_high_values(blanks(range.width));
  return range;
}

// Both limits are month first: a first_year of 22 gives 0122, and the upper one is December of 99.
// The year must have at most two digits.
Question months(std::string_view caption, std::size_t from, std::size_t thru, int first_year) {
  Question range{caption, kMonth, 4, from, thru, join("month-year; ", kOpenLimits)};
  range.lowest = "01" + two_digits(first_year);
  range.highest = "1299";
  return range;
}

Question only_if(Condition condition, Question question) {
  question.asked_if = condition;
  return question;
}

// The number that opens each result is the destination's position. With ranges it comes right
// after the last answer: clients at 8 and 12, four wide, end at 15, which gives 16. Widening an
// answer moves all that lies behind it.
Questionnaire selection_questions(Selection selection, const DateTime& today) {
  switch (selection) {
    case Selection::kPeriodActivity:
      // Both conditions look at position 1, where the order is kept, so one order never asks for
      // both ranges.
      return {16,
              {letter("Order", 1, "AC", "A = by account executive, C = by client"),
               only_if({1, "A"}, codes("Account executives", 3, 2, 5)), only_if({1, "C"}, codes("Clients", 4, 8, 12))}};
    case Selection::kMasterListing:
      return {14,
              {codes("Clients", 4, 1, 5),
               yes_or_no("Only unapplied credits", 9, false),
               {.caption = "Through period",
                .kind = kMonth,
                .width = 4,
                .position = 10,
                .hint = "month-year; blank = all periods",
                .highest = "1299"}}};
    // In 2026 the first year is 26 - 4 = 22. In 2002 it would be -2, and max holds it at 0.
    case Selection::kDaysToPay:
      // The report has room for this year and the four before it.
      return {23,
              {codes("Account executives", 3, 1, 12), codes("Clients", 4, 4, 15),
               months("Months", 8, 19, std::max(today.year % 100 - 4, 0))}};
    case Selection::kReceiptHistory:
      return {38,
              {codes("Clients", 4, 1, 5), bounded(codes("Checks", 5, 9, 14)), months("Periods", 19, 23, 0),
               bounded(codes("Invoices", 5, 27, 32)), yes_or_no("And all overpayments", 37, true)}};
    case Selection::kStatementDate:
      return {30,
              {{.caption = "Statement date",
                .kind = kDate,
                .width = 6,
                .position = 1,
                .offered = today.mm() + today.dd() + today.yy()}}};
    case Selection::kEndOfPeriod:
      return {1,
              {marker("Charges of the period", 0, kChargesMarker, true),
               marker("Receipts of the period", 1, kReceiptsMarker, true),
               marker("Master file listing", 2, kMasterMarker, true)}};
    case Selection::kAuditRecords:
      return {1, {marker("Repeat earlier changes", 0, 'A', false)}};
    case Selection::kNone:
      break;
  }
  return {};
}

std::vector<Question> destination_questions(Output output, std::size_t position, bool on_network) {
  const bool screen = output == Output::kScreenOrPrinter;
  Question destination = letter("Send it to", position, screen ? "SP" : "P", screen ? "S = screen, " : "");
  destination.hint += "P = printer";
  if (!on_network) {
    if (!screen) destination.hint += "; this one is always printed";
    return {destination};
  }
  // Added after letter() has picked the answer to offer, so that stays S or P.
  destination.letters += kNetworkPrinters;
  destination.hint += ", 0-9 = network";

  // The condition keeps a view of a constant, which outlives this call.
  const Condition queued{position, kNetworkPrinters};
  return {destination, only_if(queued, count("Copies", position + PrintOptions::kCopiesOffset, "001")),
          only_if(queued, yes_or_no("Banner page", position + PrintOptions::kBannerOffset, false)),
          only_if(queued, count("Form number", position + PrintOptions::kFormOffset, "000"))};
}

}  // namespace

Questionnaire questionnaire_for(const Task& task, bool on_network, const DateTime& today) {
  Questionnaire all = selection_questions(task.selection, today);
  const std::vector<Question> first = destination_questions(task.output, all.destination_position, on_network);
  // These go in front, so the destination heads the list even where its answer lies behind the
  // selection.
  all.questions.insert(all.questions.begin(), first.begin(), first.end());
  return all;
}

}  // namespace kavlo
