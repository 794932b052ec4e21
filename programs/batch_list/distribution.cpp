#include "programs/batch_list/distribution.h"

namespace kavlo {
namespace {

// Numbers of the control record's accounts and texts.
constexpr int kFinanceDebitAccount = 1;
constexpr int kSecondAmountAccount = 3;
constexpr int kFinanceCreditAccount = 6;
constexpr int kUnappliedCashAccount = 9;
constexpr int kSecondAmountText = 4;
constexpr int kOtherAdjustmentText = 8;

// The adjustment accounts that have a text of their own. Where two are the same account, the first here holds.
struct NamedAdjustment {
  int account;
  int text;
};
constexpr NamedAdjustment kNamedAdjustments[] = {{10, 7}, {8, 6}, {7, 5}};

}  // namespace

Distribution::Distribution(Books& books, bool has_unapplied_cash)
    : has_unapplied_cash_(has_unapplied_cash), arrecdet_(books), arunapcr_(books), arctlgl_(books) {}

void Distribution::open() {
  arrecdet_.open();
  if (has_unapplied_cash_) arunapcr_.open();
  arctlgl_.open_if_present();
  arctlgl_.read_control_record();
}

std::vector<DistributionLine> Distribution::lines_of(const Arrechdr& header) {
  std::vector<DistributionLine> lines;
  arrecdet_.blank();
  arrecdet_.receipt = header.receipt;
  for (bool found = arrecdet_.start(); found && arrecdet_.receipt == header.receipt; found = arrecdet_.next()) {
    add_detail_lines(header, lines);
  }
  if (has_unapplied_cash_) add_unapplied_cash(header, lines);
  return lines;
}

void Distribution::add_detail_lines(const Arrechdr& header, std::vector<DistributionLine>& lines) const {
  const auto add_unless_zero = [&](std::string_view reference, Money amount, const Field& debit, const Field& credit) {
    if (amount.is_zero()) return false;
    lines.push_back({arrecdet_.invoice.str(), std::string(reference), amount, debit.str(), credit.str()});
    return true;
  };

  // A finance charge is part of what was applied, and does not count without it.
  if (add_unless_zero(header.reference, arrecdet_.applied_amount.value(), header.debit_acct, header.credit_acct)) {
    add_unless_zero("Finance charge from above", arrecdet_.fin_charge_amount.value(),
                    arctlgl_.account(kFinanceDebitAccount), arctlgl_.account(kFinanceCreditAccount));
  }
  add_unless_zero(arctlgl_.description(kSecondAmountText), arrecdet_.amount2.value(),
                  arctlgl_.account(kSecondAmountAccount), header.credit_acct);
  if (add_unless_zero(adjustment_reference(), arrecdet_.adjust_amount.value(), arrecdet_.adjust_acct,
                      header.credit_acct)) {
    lines.back().is_adjustment = true;
  }
}

std::string_view Distribution::adjustment_reference() const {
  for (const auto [account, text] : kNamedAdjustments) {
    if (arrecdet_.adjust_acct == arctlgl_.account(account)) return arctlgl_.description(text);
  }
  return arctlgl_.description(kOtherAdjustmentText);
}

void Distribution::add_unapplied_cash(const Arrechdr& header, std::vector<DistributionLine>& lines) {
  arunapcr_.client = header.client;
  arunapcr_.receipt = header.receipt;
  if (!arunapcr_.read()) return;
  lines.push_back({"", arunapcr_.reference.str(), arunapcr_.amount.value(), header.debit_acct.str(),
                   arctlgl_.account(kUnappliedCashAccount).str()});
}

}  // namespace kavlo
