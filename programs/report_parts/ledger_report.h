#pragma once

#include <string>
#include <string_view>

#include "report/report_program.h"
#include "shell/money.h"

namespace kavlo {

// A report on the posted books, as against a list of what waits to be posted. The operator may have selected a part of
// the books only, and is then offered the selection again.
class LedgerReport : public ReportProgram {
 public:
  LedgerReport(const Platform& platform, const ReportStyle& style)
      : ReportProgram(platform, style), page_width_(style.page_width) {}

 protected:
  [[nodiscard]] virtual bool all_selected() const = 0;

  // After Esc, the options as they were. After the whole report on the printer, the menu. Otherwise `view_or_repeat`,
  // with the options marked as used.
  std::string choose_next_program() override;

  // The pages end without a footer unless the report has one. The last ends with the message after Esc, and the footer.
  void print_footer() override {}
  void print_trailer() override;

  // A page with nothing but the heading and this message, centred.
  void print_no_data_page(std::string_view message);

  // Two totals under a rule and between blank lines, on a new page if the four lines do not fit.
  void print_grand_totals(std::string_view rule, std::string_view picture, Money left, Money right);

 private:
  int page_width_;
};

}  // namespace kavlo
