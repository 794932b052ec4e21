/*
 * Builds the invoice form's whole layout at compile time: captions, the rules and place of each
 * field, and the arithmetic between field numbers and window lines. Fields 1 to 15 are the header;
 * from 16 on, each window line takes 13 in the order of LinePart. all_fields() joins both groups
 * into kFields, which kForm ties to the captions and the box. Captions and fields state their
 * screen positions separately, so a field that moves needs its underscores moved too.
 */
#pragma once

#include <array>

#include "datafiles/records/artrans.h"
#include "screen/form_definition.h"

// The invoice's balance record as a header, and beneath it a window of four of its lines.
namespace kavlo::rebalinv_form {

using enum Presence;

constexpr int kClientField = 1;
constexpr int kInvoiceField = 2;
constexpr int kFinanceChargeField = 11;
constexpr int kBalanceField = 15;
constexpr int kHeaderFields = 15;

// kCaptions spells out these four lines one by one, so another count needs the captions, and the
// box in kPages, changed with it.
constexpr int kLinesPerPage = 4;

// The fields of one line.
enum LinePart {
  // The order is shared: line_fields() lists its definitions and WorkLines::shown_fields() the
  // record's fields in this same order, and a part is an index into both.
  kType,
  kSource,
  kSerial,
  kCheck,
  kDateMonth,
  kDateDay,
  kDateYear,
  kPeriodYear,
  kPeriodMonth,
  kDebit,
  kCredit,
  kAmount,
  kDescription,
  kFieldsPerLine,
};

constexpr int kFieldCount = kHeaderFields + kLinesPerPage * kFieldsPerLine;

// Window lines count from 1.
constexpr int field_of(int line, int part) { return kHeaderFields + (line - 1) * kFieldsPerLine + part + 1; }
constexpr bool is_window_field(int field_no) { return field_no > kHeaderFields && field_no <= kFieldCount; }
constexpr int line_of(int field_no) { return (field_no - kHeaderFields - 1) / kFieldsPerLine + 1; }
constexpr int part_of(int field_no) { return (field_no - kHeaderFields - 1) % kFieldsPerLine; }

constexpr std::string_view kLinePlaces = "_  _  _____  _____  __-__-__  __-__   _______  _______  ___________";
constexpr std::string_view kDescriptionPlace = "____________________________________________";

constexpr Caption kCaptions[] = {
    {{3, 1}, "Client Code  ____"},
    {{4, 1}, "Invoice No.  _____           Original Inv Amt  ___________   Inv Date __-__-__"},
    {{5, 30}, "Discount Amt      ___________       Date __-__-__"},
    {{6, 30}, "Finance Charge    ___________       Date __-__-__"},
    {{7, 30}, "Invoice Balance   ___________"},
    {{9, 7}, "T  S  Ser #  Chk #  Trn Date  Period  Debit #  Cred #   Trans Amt"},
    {{10, 7}, kLinePlaces},
    {{11, 17}, kDescriptionPlace},
    {{13, 7}, kLinePlaces},
    {{14, 17}, kDescriptionPlace},
    {{16, 7}, kLinePlaces},
    {{17, 17}, kDescriptionPlace},
    {{19, 7}, kLinePlaces},
    {{20, 17}, kDescriptionPlace},
    {{21, 44}, "Finance Charge"},
    {{22, 44}, "Invoice Balance"},
};

constexpr FieldDefinition displayed(Place place, std::size_t length) {
  return {.type = FieldType::kDisplay, .length = length, .place = place};
}

constexpr FieldDefinition five_digits(Place place, Presence presence) {
  return limited(zero_filled(number_field(place, 5, 0, presence)), "0", "99999");
}

constexpr FieldDefinition account_field(Place place) {
  return limited(zero_filled(number_field(place, 7, 2, kOptional)), "0001.00", "9998.99");
}

// As a new line has them. The required ones are those that a line with an amount cannot do without.
constexpr std::array<FieldDefinition, kFieldsPerLine> line_fields(int row) {
  return {
      letter_field({row, 7}, kRequired, kTransactionTypes),
      letter_field({row, 10}, kRequired, kTransactionSources),
      five_digits({row, 13}, kOptional),
      five_digits({row, 20}, kOptional),
      month_field({row, 27}, kRequired),
      day_field({row, 30}, kRequired),
      year_field({row, 33}, kRequired),
      year_field({row, 37}, kRequired),
      month_field({row, 40}, kRequired),
      account_field({row, 45}),
      account_field({row, 54}),
      amount_field({row, 63}),
      FieldDefinition{.length = 44, .place = {row + 1, 17}},
  };
}

constexpr std::array<FieldDefinition, kFieldCount> all_fields() {
  // clang-format off
  std::array<FieldDefinition, kFieldCount> fields{
      client_field({3, 14}),
      five_digits({4, 14}, kRequired),
      displayed({4, 48}, 11), displayed({4, 71}, 2), displayed({4, 74}, 2), displayed({4, 77}, 2),
      displayed({5, 48}, 11), displayed({5, 71}, 2), displayed({5, 74}, 2), displayed({5, 77}, 2),
      amount_field({6, 48}),  displayed({6, 71}, 2), displayed({6, 74}, 2), displayed({6, 77}, 2),
      amount_field({7, 48}, kRequired),
  };
  // clang-format on
  for (int field_no = kHeaderFields + 1; field_no <= kFieldCount; ++field_no) {
    fields[field_no - 1] = line_fields(7 + 3 * line_of(field_no))[part_of(field_no)];
  }
  return fields;
}

inline constexpr std::array<FieldDefinition, kFieldCount> kFields = all_fields();
// Row 0 is no place in the window; WorkLines takes only the required flags from this copy.
inline constexpr std::array<FieldDefinition, kFieldsPerLine> kNewLine = line_fields(0);

constexpr FormPage kPages[] = {{kCaptions, Box{8, 5, 23, 75}}};
constexpr FormDefinition kForm{"AR BALANCE PROGRAM", kPages, kFields};

}  // namespace kavlo::rebalinv_form
