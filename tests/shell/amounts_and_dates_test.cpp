/*
 * Checks exact money sums, rounding to cents, arithmetic on numbers held as text, and moving dates
 * by days.
 */
#include "shell/dates.h"
#include "shell/number_text.h"
#include "tests/support/office.h"

namespace kavlo {
namespace {

TEST(MoneyTest, SumsAreExactAndOverflowIsAnError) {
  Money sum;
  // A million times 0.10 must give exactly 100000; a sum in binary fractions would drift, as 0.10
  // has no exact binary form.
  for (int count = 0; count < 1'000'000; ++count) sum += Money::from_text("0.10");
  EXPECT_EQ(sum, Money::from_text("100000"));
  EXPECT_EQ(amount_text(-(sum - sum)), "0.00");

  const Money largest = Money::from_cents(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(error_of([&] { sum += largest; }), 6);
}

TEST(NumberTextTest, AmountTextRoundsToCents) {
  // Half a cent rounds away from zero, 0.125 to 0.13. A small negative value keeps its sign here,
  // -0.004 giving -0.00.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"1234.5", "1234.50"}, {"0.004", "0.00"}, {"-0.004", "-0.00"},
      {"12.996", "13.00"},   {"0.125", "0.13"}, {"-2", "-2.00"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(amount_text(value_of(value)), text);
}

TEST(NumberTextTest, StringArithmeticIsExact) {
  using enum Arithmetic;
  // Blank text and a lone point count as zero. A result of sixteen digits still fits; a
  // seventeenth gives the text OVERFLOW rather than an error.
  const struct {
    std::string_view first;
    Arithmetic operation;
    std::string_view second;
    int decimals;
    std::string_view result;
  } cases[] = {
      {"10.5", kAdd, "2.25", 2, "12.75"},
      {"1.00", kSubtract, "2.5", 2, "-1.50"},
      {"1.5", kMultiply, "1.5", 2, "2.25"},
      {"1.005", kAdd, "0", 2, "1.01"},
      {" 007.10 ", kAdd, "", 2, "7.10"},
      {"-.5", kAdd, ".", 2, "-0.50"},
      {"-2.5", kAdd, "0", 0, "-3"},
      {"4999999999999999", kAdd, "5000000000000000", 0, "9999999999999999"},
      {"5000000000000000", kAdd, "5000000000000000", 0, "OVERFLOW"},
  };
  for (const auto& one : cases) EXPECT_EQ(string_arith(one.first, one.operation, one.second, one.decimals), one.result);
}

TEST(DatesTest, MovesAcrossMonthsLeapDaysAndCenturies) {
  // Years have two digits, so 99 runs on into 00, which is a leap year: the day before 000301 is
  // 000229.
  const std::tuple<std::string_view, int, std::string_view> cases[] = {
      {"870115", -30, "861216"}, {"880215", 14, "880229"}, {"870215", 14, "870301"}, {"991225", 10, "000104"},
      {"000105", -10, "991226"}, {"000301", -1, "000229"}, {"87 1 5", 0, "870105"},  {"261231", -999, "240406"},
  };
  for (const auto& [date, days, moved] : cases) EXPECT_EQ(add_days_to_date(date, days), moved);
  for (const char* date : {"871301", "870015", "      "}) EXPECT_EQ(error_of([&] { add_days_to_date(date, -30); }), 5);
}

}  // namespace
}  // namespace kavlo
