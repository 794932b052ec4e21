#include "programs/appllist/appllist.h"

namespace kavlo {
namespace {

constexpr std::string_view kPostingParameters[] = {"10", "P"};

constexpr std::string_view kHeads[] = {
    "       -------------------------------CREDIT------------------------------- -------------"
    "--------APPLICATION--------------------",
    " Clnt                  Credit                                               Acctng       "
    "                   Debit   Credit",
    " No.     Date          Amount  Reference                                    Period  Inv #"
    "         Amount  Account  Account  Oper",
    " ----  -------- -------------  -------------------------------------------- ------  -----"
    "  -------------  -------  -------  ----",
};

constexpr BatchStyle kStyle{
    .report = {.screen_title = "Print Applied Overpayments and Credits",
               .page_title = "APPLIED OVERPAYMENTS AND CREDITS",
               .page_length = 60,
               .page_width = 128},
    .summary = kCreditsSummary,
    .printing_title = "PRINTING UNPOSTED APPLIED OVERPAYMENTS AND CREDITS",
    .header_type = "C",
    .posting_program = "APPLPOST",
    .posting_parameters = kPostingParameters,
    .heads = kHeads,
    .heading_lines = 13,
    .header_line = R"(!\  \  \                              \)",
    .amount_field = "##,###,###.##",
    .detail_line = R"(  \                                          \  \   \  \   \  ##,###,###.##  \     \  \     \)",
    .total_rule =
        "                -------------                                                              -------------",
    .total_line =
        " Batch Totals   ##,###,###.##                                                              ##,###,###.##",
    .closing_rule =
        "                =============                                                              =============",
    .nothing_to_print = "   There are no applied overpayments/credits for ",
    .shows_operator = true,
    .missing_details_stop_posting = true,
};

}  // namespace

Appllist::Appllist(const Platform& platform) : BatchList(platform, kStyle) {}

}  // namespace kavlo
