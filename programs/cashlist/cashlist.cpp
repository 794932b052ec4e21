/*
 * Sets up the common batch listing for receipts and adjustments. What is particular to this list
 * is held in the constant kStyle, which the constructor hands to BatchList; the class adds no
 * behaviour of its own. The style names the record type, the posting program with its parameter,
 * and the layout of the lines.
 */
#include "programs/cashlist/cashlist.h"

namespace kavlo {
namespace {

constexpr std::string_view kPostingParameters[] = {"3"};

constexpr std::string_view kHeads[] = {
    "Oper   Received       Received  Client # and Name                             Acctng       "
    "          Applied     Debit    Credit",
    "Chk #    Date           Amount  Reference                                     Period  Inv #"
    "           Amount   Account   Account",
    "-----  --------  -------------  --------------------------------------------  ------  -----"
    "    -------------   -------   -------",
};

// The pictures and rules line up with kHeads by character position, so a column has to be moved in
// all of them together. The first rule, for example, starts after 5 + 2 + 8 + 2 = 17 characters
// and is 13 long. The amount in the total line is 14 wide and starts after 16, so both end at
// position 30.
constexpr BatchStyle kStyle{
    .report = {.screen_title = "Print Receipts And Adjustments",
               .page_title = "RECEIPTS AND ADJUSTMENTS",
               .page_length = 60,
               .page_width = 128,
               .cleans_heading_code = true},
    .summary = kReceiptsSummary,
    .printing_title = "PRINTING UNPOSTED RECEIPTS AND ADJUSTMENTS",
    .header_type = "R",
    .posting_program = "CASHPOST",
    .posting_parameters = kPostingParameters,
    .heads = kHeads,
    .heading_lines = 12,
    .header_line = R"(\   \  \  \  \                              \)",
    .amount_field = "###,###,###.##",
    .detail_line =
        R"(  \                                          \   \   \  \   \   ###,###,###.##   \     \   \     \)",
    .total_rule =
        "                 -------------                                                                 -------------",
    .total_line =
        "Total Received  ###,###,###.##                           Batch Total Receipts and Adjustments ###,###,###.##",
    .closing_rule =
        "                 =============                                                                 =============",
    .nothing_to_print = "   There are no receipts/adjustments for ",
    .shows_check = true,
    .has_unapplied_cash = true,
};

}  // namespace

Cashlist::Cashlist(const Platform& platform) : BatchList(platform, kStyle) {}

}  // namespace kavlo
