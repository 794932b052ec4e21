/*
 * Checks how text becomes a decimal number, how that number is rounded for display, and what
 * happens to one too large to convert.
 */
#include "runtime/decimal.h"

#include "tests/support/office.h"

namespace kavlo {
namespace {

TEST(DecimalTest, ReadsTheLeadingNumberAndRoundsHalfAwayFromZero) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "0.00"},
      {"abc", "0.00"},
      {"  12.5x7", "12.50"},
      {"+.5", "0.50"},
      {"1.2.3", "1.20"},
      {"1 2", "1.00"},
      {"1.005", "1.01"},
      {"-1.005", "-1.01"},
      {"1.0049", "1.00"},
      {"-0.004", "0.00"},
      {"-", "0.00"},
      {"99.995", "100.00"},
      {"0.0000000000000000000000009", "0.00"},
      {"000000000000000000000000000000007", "7.00"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(fixed_text(value_of(text), 2), shown) << text;
}

TEST(DecimalTest, ComparesByValueAndNeverWrapsAround) {
  EXPECT_EQ(value_of("100.5"), value_of(" 100.500"));
  EXPECT_LT(value_of("-2"), value_of("-1.99"));

  // Forty nines still compare correctly as a decimal, but they fit neither target: whole_value_of
  // stops at the largest int, whereas fixed_text raises error 6 instead of returning digits.
  const std::string huge(40, '9');
  EXPECT_GT(value_of(huge), value_of("99999999999.99"));
  EXPECT_EQ(whole_value_of(huge), std::numeric_limits<int>::max());
  EXPECT_EQ(error_of([&] { fixed_text(value_of(huge), 2); }), 6);
}

}  // namespace
}  // namespace kavlo
