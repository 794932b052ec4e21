#pragma once

#include <string>
#include <string_view>

#include "datafiles/records/arctl.h"
#include "datafiles/records/client.h"
#include "report/report_output.h"
#include "shell/chain_block.h"

namespace kavlo {

// A page of a statement: the count of its lines, and the blocks that stand at the top of every one. The control record
// says where each block goes, so that the statements fit the installation's own forms.
class StatementPage {
 public:
  // `client` is the record that holds each statement's client in turn.
  StatementPage(ReportOutput& output, const ChainBlock& chain, const Arctl& layout, const Client& client,
                std::string date_text);

  [[nodiscard]] const Arctl& layout() const { return layout_; }

  // Everything above the detail lines: heading, remittance lines, address, attention line and messages.
  void begin();
  void eject();
  void start_continuation_page();

  // The next line printed is that one, unless the page is past it already: then it follows at once.
  void skip_to_line(int line);
  void skip_to_line(const Field& line) { skip_to_line(whole_value_of(line)); }

  // Whether two more lines end on `last_line` or above it.
  [[nodiscard]] bool has_room_above(int last_line) const { return line_count_ + 2 <= last_line; }

  void print_line(std::string_view text);
  void blank_line() { print_line(" "); }

  // A line that ends in an amount, with "CR" behind a credit.
  void print_amount_line(std::string_view text, bool is_credit) { print_line(join(text, is_credit ? "CR" : " ")); }

 private:
  [[nodiscard]] bool remit_beside_address() const { return layout_.remit_line >= layout_.address_line; }
  [[nodiscard]] std::string name_line() const;

  void print_statement_heading();
  void print_heading_line(std::string_view line);
  void print_remittance_block();
  void print_address_block();
  void print_address_beside_remittance();
  void print_attention_line();
  void print_statement_messages();

  ReportOutput& output_;
  const ChainBlock& chain_;
  const Arctl& layout_;
  const Client& client_;
  std::string date_text_;
  int line_count_ = 0;
};

}  // namespace kavlo
