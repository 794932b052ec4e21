/*
 * Checks that typed text is either brought into the stored form of its field, padded to full
 * length, or refused, for numbers, codes and parts of a date.
 */
#include "runtime/entry/value_checks.h"

#include <gtest/gtest.h>

namespace kavlo {
namespace {

// Stands for an empty result, so that refusals and kept values share one comparison.
constexpr auto kRefused = "refused";

TEST(ValueChecksTest, KeepsNumbersAndCodesInTheFormOfTheirField) {
  // Eight places with two decimals: 99999.00 just fits, while 100000.00 and -10000.00 need nine
  // and are refused.
  constexpr ValueFormat kAmount{FieldType::kNumber, 8, 2};
  constexpr ValueFormat kAccount{FieldType::kNumber, 7, 2, true};
  constexpr ValueFormat kInvoice{FieldType::kNumber, 5, 0, true};
  // Digits alone are filled with zeros from the left, 12 becoming 0012; with a letter, K9 is
  // padded with blanks on the right.
  constexpr ValueFormat kCode{FieldType::kText, 4, 0, true, true};
  constexpr ValueFormat kWords{FieldType::kText, 4};
  const struct {
    ValueFormat format;
    const char* typed;
    const char* kept;
  } cases[] = {
      {kAmount, "-25.5 ", "  -25.50"}, {kAmount, " +.5", "    0.50"},  {kAmount, "-0", "    0.00"},
      {kAmount, "7.500", "    7.50"},  {kAmount, "99999", "99999.00"}, {kAmount, "  ", "        "},
      {kAmount, "100000", kRefused},   {kAmount, "-10000", kRefused},  {kAmount, "7.505", kRefused},
      {kAmount, "1 2", kRefused},      {kAmount, "1.2.3", kRefused},   {kAmount, "-.", kRefused},
      {kAccount, "450", "0450.00"},    {kInvoice, "-12", "-0012"},     {kInvoice, "12x", kRefused},
      {kCode, "12  ", "0012"},         {kCode, "K9", "K9  "},          {kWords, "12", "12  "},
  };
  for (const auto& [format, typed, kept] : cases) {
    EXPECT_EQ(lib_check_value(format, typed).value_or(kRefused), kept) << typed;
  }
}

TEST(ValueChecksTest, RefusesADayThatItsMonthDoesNotHave) {
  using enum FieldType;
  // A blank month lets day 31 pass, and a blank year lets 29 February pass, but 30 February fails
  // even then.
  const struct {
    FieldType type;
    const char *typed, *month, *year, *kept;
  } cases[] = {
      {kMonth, "5 ", "", "", "05"},       {kMonth, "13", "", "", kRefused}, {kMonth, "0", "", "", kRefused},
      {kMonth, " ", "", "", "  "},        {kYear, "0", "", "", "00"},       {kYear, "2x", "", "", kRefused},
      {kDay, "31", "11", "26", kRefused}, {kDay, "31", "  ", "26", "31"},   {kDay, "29", "02", "  ", "29"},
      {kDay, "29", "02", "27", kRefused}, {kDay, "29", "02", "28", "29"},   {kDay, "30", "02", "  ", kRefused},
  };
  for (const auto& [type, typed, month, year, kept] : cases) {
    EXPECT_EQ(lib_check_date_part(type, typed, month, year).value_or(kRefused), kept) << typed << '/' << month;
  }
}

}  // namespace
}  // namespace kavlo
