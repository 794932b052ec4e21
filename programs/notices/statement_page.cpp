/*
 * Lays out the fixed upper part of a statement page and keeps count of the lines, so that each
 * block can start on the line its layout names. The count is right only if body lines go through
 * print_line; the eject and the opening control string bypass it. A continuation page repeats the
 * whole upper part from the same client record. The blocks must be printed from top to bottom, as
 * the page cannot move back up.
 */
#include "programs/notices/statement_page.h"

#include <utility>

namespace kavlo {
namespace {

constexpr std::size_t kPageWidth = 80;
constexpr std::string_view kMargin = "     ";

// A name shorter than this has the client's code right behind it.
constexpr std::size_t kLongName = 20;

// What stands left of the remittance lines.
constexpr std::size_t kAddressWidth = 47;

}  // namespace

StatementPage::StatementPage(ReportOutput& output, const ChainBlock& chain, const Arctl& layout, const Client& client,
                             std::string date_text)
    : output_(output), chain_(chain), layout_(layout), client_(client), date_text_(std::move(date_text)) {}

void StatementPage::begin() {
  print_statement_heading();
  print_remittance_block();
  print_address_block();
  print_attention_line();
  print_statement_messages();
}

void StatementPage::eject() { output_.print_line(chain_.eject_string); }

void StatementPage::start_continuation_page() {
  eject();
  begin();
}

// Stops one line short, so that the next line printed is the one asked for: after 7 lines, a skip
// to 10 prints two blanks. If the page is already there or further down, nothing happens.
void StatementPage::skip_to_line(int line) {
  while (line_count_ < line - 1) blank_line();
}

// Counts one line for each call, so a text must not hold line breaks of its own.
void StatementPage::print_line(std::string_view text) {
  output_.print_line(text);
  ++line_count_;
}

void StatementPage::print_statement_heading() {
  // Reset before the first skip, which would otherwise count from the page before.
  line_count_ = 0;
  output_.print(chain_.report_end_string);
  skip_to_line(layout_.first_line);
  // A heading line of 0 means that the layout has no heading.
  if (whole_value_of(layout_.heading_line) == 0) return;
  skip_to_line(layout_.heading_line);
  for (int number = 1; number <= layout_.heading.kCount; ++number) print_heading_line(layout_.heading(number));
}

void StatementPage::print_heading_line(std::string_view line) {
  // Skipped without taking up a line, so the lines below move up.
  if (is_blank(line)) return;
  if (layout_.center_lines == "Y") {
    // A text of 30 characters gets 25 blanks in front, and one of 31 gets 24.
    print_line(join(blanks((kPageWidth - trimmed(line).size()) / 2), trimmed(line)));
  } else {
    print_line(right_trimmed(line));
  }
}

void StatementPage::print_remittance_block() {
  // print_address_block prints these lines in that case.
  if (remit_beside_address()) return;
  skip_to_line(layout_.remit_line);
  for (int number = 1; number <= layout_.remit.kCount; ++number) print_heading_line(layout_.remit(number));
}

std::string StatementPage::name_line() const {
  const std::string code = join("# ", client_.ae, '-', client_.number);
  const std::string_view name = right_trimmed(client_.name);
  // A name of 12 characters has its code two blanks behind it; from 20 characters on, the code has
  // a fixed place at column 36.
  if (name.size() < kLongName) return join(kMargin, left_aligned(join(name, "  ", code), 40));
  return join(kMargin, left_aligned(name, 30), code);
}

void StatementPage::print_address_block() {
  skip_to_line(layout_.address_line);
  if (remit_beside_address()) return print_address_beside_remittance();

  print_line(name_line() + ' ');
  // Printed even when blank, unlike the two lines after it.
  print_line(join(kMargin, client_.address1));
  if (!is_blank(client_.address2)) print_line(join(kMargin, client_.address2));
  if (!is_blank(client_.address3)) print_line(join(kMargin, client_.address3));
}

void StatementPage::print_address_beside_remittance() {
  const auto print_beside = [this](std::string_view left, int remit_number) {
    print_line(join(left_aligned(left, kAddressWidth), layout_.remit(remit_number)));
  };
  const bool has_second_line = !is_blank(client_.address2);

  print_beside(name_line(), 1);
  print_beside(join(kMargin, client_.address1), 2);
  // The third address moves up when the second is blank. Three lines are printed in either case,
  // so no remittance line is lost.
  print_beside(join(kMargin, has_second_line ? client_.address2.text() : client_.address3.text()), 3);
  // Needs a line of its own only when the second address has taken the place beside the last
  // remittance line.
  if (has_second_line && !is_blank(client_.address3)) print_line(join(kMargin, client_.address3, ' '));
}

void StatementPage::print_attention_line() {
  print_line("  ");
  // Follows the address directly, so its height on the page varies with the number of address
  // lines.
  print_line(join(kMargin, "ATTN: ", client_.attn, blanks(16), date_text_));
}

void StatementPage::print_statement_messages() {
  skip_to_line(layout_.message_line);
  // Blank messages are printed too, so the block always has the same height.
  for (int number = 1; number <= layout_.message.kCount; ++number) print_line(layout_.message(number));
}

}  // namespace kavlo
