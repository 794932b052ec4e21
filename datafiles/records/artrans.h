#pragma once

#include "datafiles/record.h"

namespace kavlo {

// The letters of ARTRANS.TRANS_TYPE: charge, receipt, overpayment, adjustment, discount, finance charge, application of
// a credit, reversing entry.
constexpr std::string_view kTransactionTypes = "CROWSFTX";

// The letters of ARTRANS.SOURCE: production billing, media billing, manual entry, discount, overpayment, adjustment,
// invoice of credit, receipt, finance charge, unapplied overpayment.
constexpr std::string_view kTransactionSources = "PMODVAIRFU";

// What ARTRANS.TAIL_MARK holds in every live record.
constexpr std::string_view kLiveTailMark{"\0\0", 2};

// The first 50 bytes of a transaction, which the receipt history copies.
template <std::size_t Length>
struct TransactionHead : Record<Length> {
  using Record<Length>::Record;

  TextField<1, 1> trans_type{*this};
  TextField<2, 4> client{*this};
  TextField<6, 5> invoice{*this};
  PeriodField<11> period{*this};
  DateField<15> trans_date{*this};
  AmountField<21> amount{*this};
  TextField<32, 7> debit_acct{*this};
  TextField<39, 7> credit_acct{*this};
  TextField<46, 5> check{*this};
};

// A whole transaction, which the balancing work file copies.
template <std::size_t Length>
struct TransactionLayout : TransactionHead<Length> {
  using TransactionHead<Length>::TransactionHead;

  TextField<51, 5> serial{*this};  // the same on all lines of one receipt
  TextField<56, 1> source{*this};
  TextField<57, 44> description{*this};
  TextField<105, 3> entry_oper{*this};
  TextField<108, 3> post_oper{*this};
  AmountField<116> disc_amount{*this};  // blank: no discount
  TextField<127, 4> job{*this};
  TextField<131, 1> print_flag{*this};
  DateField<132> disc_exp_date{*this};  // month "00": no discount line
  TextField<164, 2> tail_mark{*this};
};

// One charge, receipt, credit, adjustment or application line. Key 0 is client and invoice.
struct Artrans : TransactionLayout<165> {
  static constexpr FileIdentity kFile{"ARTRANS", Module::kReceivables};
  static constexpr int kByDate = 1;    // client, invoice, date
  static constexpr int kByType = 2;    // client, invoice, type
  static constexpr int kByPeriod = 3;  // period, client, invoice

  using TransactionLayout::TransactionLayout;
};

}  // namespace kavlo
