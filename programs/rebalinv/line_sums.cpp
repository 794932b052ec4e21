#include "programs/rebalinv/line_sums.h"

#include "shell/number_text.h"

namespace kavlo {
namespace {

// Adjustment, discount, invoice of credit, receipt, overpayment.
constexpr std::string_view kCreditSources = "ADIRV";

}  // namespace

bool LineSums::agree_with(const Arinvbal& header) const {
  return Money::from_text(balance) == header.balance_amount.value() &&
         Money::from_text(finance_charge) == header.fin_charge_amount.value();
}

void LineSums::count(std::string_view source, std::string_view amount, bool reversed) {
  const bool credit = is_one_of(upper_case(source.front()), kCreditSources);
  std::string& sum = source == "F" ? finance_charge : balance;
  // In whole cents first, so that taking a line out undoes adding it exactly.
  const std::string cents = amount_text(Money::from_text(amount));
  sum = string_arith(sum, credit != reversed ? Arithmetic::kSubtract : Arithmetic::kAdd, cents, 2);
}

}  // namespace kavlo
