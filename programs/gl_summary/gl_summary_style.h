/*
 * Gives one summary routine the layouts and switches it needs to serve four different lists.
 * GlSummary keeps only a reference to its style, so a style must outlive it, as these constants
 * do. The texts are views of string literals and stay valid for the whole run. Within a style the
 * heads, formats and rule must agree on their columns, so a column moved in one has to move in the
 * others.
 */
#pragma once

#include <array>
#include <string_view>

namespace kavlo {

// How the G/L distribution summary looks and behaves in one of the four lists that end with it.
struct GlSummaryStyle {
  std::array<std::string_view, 3> heads;
  // The five fields take their values by position, so the order is part of the format.
  std::string_view line_format;  // period, account, name, debit, credit
  // Has two fields only, for the debit and credit sums; the caption is fixed text.
  std::string_view total_format;
  std::string_view total_rule;
  bool may_share_a_page = false;  // with the end of the list, if there is room
  // Has to agree with line_format: the account field is the numeric ####.## where this is set, and
  // a text field of the same seven columns where it is not.
  bool accounts_as_numbers = false;
  bool flags_other_accounts = false;  // those that receivables may not use
  bool footer_before_totals = false;  // when they need a new page
  bool keeps_work_file = false;
};

// Amounts have nine digits before the point here, up to 999,999,999.99; the other three styles
// have eight. A switch that an initializer leaves out keeps its default of false.
constexpr GlSummaryStyle kReceiptsSummary{
    .heads = {"            Acctng        G/L                                               Debit          Credit",
              "            Period        Account  Account Name                            Amount          Amount",
              "            ------        -------  ------------------------------   -------------   -------------"},
    .line_format =
        R"(             \   \        \     \  \                            \  ###,###,###.##  ###,###,###.##)",
    .total_format = "                                                   Total           ###,###,###.##  ###,###,###.##",
    .total_rule = "                                                                    -------------   -------------",
    .may_share_a_page = true,
    .flags_other_accounts = true,
};

// Accounts are text, as for the receipts, but amounts end at 99,999,999.99, so the credit column
// stands further left.
constexpr GlSummaryStyle kCreditsSummary{
    .heads = {"            Acctng        G/L                                               Debit         Credit",
              "            Period        Account  Account Name                            Amount         Amount",
              "            ------        -------  ------------------------------   -------------  -------------"},
    .line_format =
        R"(             \   \        \     \  \                            \   ##,###,###.##  ##,###,###.##)",
    .total_format = "                                                   Total            ##,###,###.##  ##,###,###.##",
    .total_rule = "                                                                    -------------  -------------",
    .flags_other_accounts = true,
    .keeps_work_file = true,
};

// An account of 4010.5 fills the numeric field as 4010.50.
constexpr GlSummaryStyle kChargesSummary{
    .heads = {"         Acctng        G/L                                              Debit            Credit",
              "         Period        Account   Account Name                           Amount           Amount",
              "         ------        -------   -----------------------------   -------------    -------------"},
    .line_format = R"(         \   \         ####.##   \                           \   ##,###,###.##    ##,###,###.##)",
    .total_format = "                                          Total other charges    ##,###,###.##    ##,###,###.##",
    .total_rule = "                                                                 -------------    ------------- ",
    .may_share_a_page = true,
    .accounts_as_numbers = true,
};

// The line format is the same as that of the charges; the dashes of the heads, the total caption
// and the switches differ.
constexpr GlSummaryStyle kRemovalsSummary{
    .heads = {"         Acctng        G/L                                              Debit            Credit",
              "         Period        Account   Account Name                           Amount           Amount",
              "         ------        -------   -----------------------------    ------------     ------------"},
    .line_format = R"(         \   \         ####.##   \                           \   ##,###,###.##    ##,###,###.##)",
    .total_format = "                                                 Total           ##,###,###.##    ##,###,###.##",
    .total_rule = "                                                                 -------------    ------------- ",
    .accounts_as_numbers = true,
    .footer_before_totals = true,
    .keeps_work_file = true,
};

}  // namespace kavlo
