#pragma once

#include "screen/form_definition.h"

namespace kavlo::balpatch_form {

using enum Presence;

constexpr int kClientField = 1;

constexpr Caption kCaptions[] = {
    {{4, 4}, "Client Code       ____"},
    {{6, 4}, "Invoice No.       _____"},
    {{8, 4}, "Inv Date          __-__-__"},
    {{10, 4}, "Inv Balance       ___________"},
    {{12, 4}, "Finance Charge    ___________    Last Date __-__-__"},
    {{14, 4}, "Discount Amt      ___________         Date __-__-__"},
    {{16, 4}, "Original Inv Amt  ___________"},
};

constexpr FieldDefinition kFields[] = {
    client_field({4, 22}),           limited(zero_filled(number_field({6, 22}, 5, 0, kRequired)), "0", "99999"),
    month_field({8, 22}, kOptional), day_field({8, 25}, kOptional),
    year_field({8, 28}, kOptional),  limited(amount_field({10, 22}, kRequired), "-9999999.99", "99999999.99"),
    amount_field({12, 22}),          month_field({12, 47}, kOptional),
    day_field({12, 50}, kOptional),  year_field({12, 53}, kOptional),
    amount_field({14, 22}),          month_field({14, 47}, kOptional),
    day_field({14, 50}, kOptional),  year_field({14, 53}, kOptional),
    amount_field({16, 22}),
};

constexpr FormPage kPages[] = {{kCaptions}};
constexpr FormDefinition kForm{"Adjustment to AR invoice Balance File", kPages, kFields};

}  // namespace kavlo::balpatch_form
