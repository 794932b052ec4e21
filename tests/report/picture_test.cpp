/*
 * Checks how numbers and texts are laid into a print picture and how a page title is centred
 * between the columns beside it, with the expected strings compared blank for blank.
 */
#include "report/picture.h"

#include "report/page.h"
#include "tests/support/office.h"

namespace kavlo {
namespace {

TEST(PictureTest, PrintsNumbersRoundedGroupedAndNeverCut) {
  // A number that outgrows its field is printed whole behind a percent sign: -12,345.00 needs ten
  // places where the picture has nine. Halves round away from zero, so -123.455 gives -123.46.
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"##,###.##", "0", "     0.00"},        {"##,###.##", "-0.004", "     0.00"},
      {"##,###.##", "999.995", " 1,000.00"},  {"##,###.##", "-123.455", "  -123.46"},
      {"##,###.##", "-12345", "%-12,345.00"}, {"####.##", "1200", "1200.00"},
      {"$$#,###.##", "-12.5", "   -$12.50"},  {"$$,###.##", "1234.5", "$1,234.50"},
      {"$$,###.##", "12345", "%$12,345.00"},  {"Page ####, ok.", "40000", "Page %40000, ok."},
  };
  for (const auto& [picture, value, printed] : cases) EXPECT_EQ(format_using(picture, value_of(value)), printed);
}

TEST(PictureTest, CutsAndFillsTextsAndTakesThemAsTheyAre) {
  // A field runs from backslash to backslash, both counted: four places cut abcdef to abcd, two
  // fill x with a blank.
  EXPECT_EQ(format_using(R"(\  \|\\-\   \!!$)", "abcdef", "x", "#\\!", "", "yes"), R"(abcd|x -#\!   y$)");
  EXPECT_THROW(format_using("###", "text"), std::logic_error);
  EXPECT_THROW(format_using("# #", 1), std::logic_error);
}

TEST(PageTitleTest, CentresWhatHasRoomAndLeavesOutWhatHasNot) {
  // The length 12 keeps the zero bytes in the name, which come out as blanks.
  const PageTitle fitting = make_page_title("TITLE", 1, "ABC", std::string(" Ibis\0Press\0", 12), 50);
  EXPECT_EQ(fitting.head_line1, R"(\     \  \   \        TITLE              Page ####)");
  EXPECT_EQ(fitting.head_line2, R"(AB                  Ibis Press                    )");

  const PageTitle crowded = make_page_title("A TITLE OF TWENTY-TWO.", 1, "", std::string(44, 'n'), 50);
  EXPECT_EQ(crowded.head_line1, R"(\     \  \   \                           Page ####)");
  EXPECT_EQ(crowded.head_line2, blanks(50));

  EXPECT_EQ(centre_text("abc", 1, 10), "   abc   ");
  EXPECT_EQ(centre_text("0123456789", 1, 10), "0123456789");

  // The line is only as wide as the space between the columns; what is centred beyond its end is dropped.
  EXPECT_EQ(centre_text("abcd", 10, 20), "        ab");
  EXPECT_EQ(centre_text("ab", 15, 20), "     ");
}

}  // namespace
}  // namespace kavlo
