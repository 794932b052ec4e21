/*
 * Lays out the single page of the transaction patch form: captions from column 3, with underscores
 * that show where each entry goes, and the fields that lie over them from column 17. The period
 * and the date are split into separate month, day and year fields, so there are more fields than
 * captions.
 */
#pragma once

#include "datafiles/records/artrans.h"
#include "screen/form_definition.h"

namespace kavlo::txnpatch_form {

using enum Presence;

// Positions in `kFields`, counted from 1. The debit account is 10 because the period takes fields
// 4 and 5 and the date 6 to 8; a field inserted earlier shifts these numbers.
constexpr int kTypeField = 1;
constexpr int kClientField = 2;
constexpr int kDebitField = 10;
constexpr int kCreditField = 11;

constexpr Caption kCaptions[] = {
    {{5, 3}, "Trans Type    _"},        {{6, 3}, "Client code   ____"},
    {{7, 3}, "Invoice No.   _____"},    {{8, 3}, "Actng period  __-__"},
    {{9, 3}, "Trans date    __-__-__"}, {{10, 3}, "Trans amount  ___________"},
    {{11, 3}, "Debit acct    _______"}, {{12, 3}, "Credit acct   _______"},
    {{13, 3}, "Check number  _____"},   {{14, 3}, "Serial No.    _____"},
    {{15, 3}, "Source        _"},       {{16, 3}, "Trans desc    ____________________________________________"},
};

constexpr FieldDefinition kFields[] = {
    letter_field({5, 17}, kOptional, kTransactionTypes),
    client_field({6, 17}),
    zero_filled(number_field({7, 17}, 5, 0, kRequired)),
    month_field({8, 17}, kRequired),
    year_field({8, 20}, kRequired),
    month_field({9, 17}, kRequired),
    day_field({9, 20}, kRequired),
    year_field({9, 23}, kRequired),
    amount_field({10, 17}),
    zero_filled(number_field({11, 17}, 7, 2, kOptional)),
    zero_filled(number_field({12, 17}, 7, 2, kOptional)),
    number_field({13, 17}, 5, 0, kOptional),
    zero_filled(number_field({14, 17}, 5, 0, kOptional)),
    letter_field({15, 17}, kOptional),
    {.length = 44, .place = {16, 17}},
};

constexpr FormPage kPages[] = {{kCaptions}};
constexpr FormDefinition kForm{"Adjustments to A/R Transaction File", kPages, kFields};

}  // namespace kavlo::txnpatch_form
