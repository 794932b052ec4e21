/*
 * Drives the entry form of StaffScreen through typed keys and checks the cursor, the screen rows
 * and the records written. A test starts the program with F1, which opens a blank record, and
 * types on from there. Restarting the program does not empty the office's files, so records stored
 * by one case are still there in the next.
 */
#include "platform/files.h"
#include "tests/screen/staff_screen.h"

namespace kavlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class FieldEditorTest : public StaffScreenTest {
 protected:
  [[nodiscard]] Place cursor() const { return station.image().cursor; }
};

TEST_F(FieldEditorTest, FillsEveryKindOfFieldOverTwoPages) {
  start("<F1>101<Enter>Ann<Enter>4<Enter>5<Enter><Enter>1.125<Enter>word<Enter>");
  EXPECT_EQ(station.row(3), "Second page");
  // The word typed at column 8 is missing here but stands in the record below, as that field is
  // concealed. The number keeps three decimals, while a typed 7 becomes 7.00.
  EXPECT_EQ(station.row(5), " 1.125");
  EXPECT_EQ(station.row(6), "* none");
  EXPECT_THAT(station.row(1), StartsWith(" Kavlo"));  // the fields of the clock have no place on the screen

  // Enter accepts the last field and so stores the first record. F10 copies Ann and 04 from it,
  // PgDn leaves the day blank, and F9 skips the program's field, whose byte stays blank.
  station.type("<Enter>102<Enter><F10><F10><PgDn>7<F9>");
  EXPECT_THAT(office.dump("EMPLOYEE"),
              ElementsAre("101Ann  040526 1.125word*none1226261030", "102Ann  04  26  7.00     none1226261030"));
}

TEST_F(FieldEditorTest, MovesAsTheKeysSayButNeverForwardOverARefusedValue) {
  const std::pair<const char*, Place> cases[] = {
      {"<Enter>", {4, 1}},                       // required
      {"900<F9>", {4, 1}},                       // above the limit
      {"101<Up>", {4, 1}},                       // nothing before it
      {"101<Tab><Down>13<Enter>", {4, 11}},      // no such month
      {"101<Tab><Down>13<Up>", {4, 5}},          // but going back is allowed
      {"101<Tab><Down>13<Up><F9>", {4, 11}},     // and skipping stops there
      {"101<Tab><Tab>11<Tab>31<Tab>", {4, 14}},  // no such day
      {"101<PgDn><F7>", {6, 3}},                 // rest of page, rest of row
      {"101<PgDn><F7><BackTab>", {5, 8}},        // over the program's field
      {"101<PgDn>x<PgUp>", {4, 1}},
  };
  for (const auto& [keys, place] : cases) {
    start(join("<F1>", keys));
    EXPECT_EQ(cursor(), place) << keys;
  }
  // Two of the cases press F9, and neither may store a record that holds a refused value.
  EXPECT_THAT(staff(), IsEmpty());
}

TEST_F(FieldEditorTest, WithTheDayFirstItIsShownAndAskedFirstAndMustStillSuitItsMonth) {
  station.settings->date_order = DateOrder::kDayFirst;
  start("<F1>101<Enter><Enter>31<Enter>11<Enter>");
  EXPECT_EQ(station.row(4), "101       31-11-26");
  // November, entered after the day, has only 30 days, so the cursor comes back to the day.
  EXPECT_EQ(cursor(), (Place{4, 11}));

  station.type("30<F9>");
  EXPECT_THAT(office.dump("EMPLOYEE"), ElementsAre(testing::StartsWith("101     113026")));

  // The day is typed before its month, so the month that it is about to get decides.
  station.type("<Esc><F4><F9><F2><Enter><Enter>31<Enter>12<F9>");
  EXPECT_THAT(office.dump("EMPLOYEE"), ElementsAre(testing::StartsWith("101     123126")));
}

TEST_F(FieldEditorTest, TakesTheTwentyNinthOfFebruaryOnceTheYearIsALeapYear) {
  start("<F1>101<Tab><Tab>2<Tab>29<Tab><Tab>");
  // The 29 passed while the year was still to come; accepting 2026 then sends the cursor back to
  // the day.
  EXPECT_EQ(cursor(), (Place{4, 14}));  // not in 2026

  station.type("<Tab>28<F9>");
  EXPECT_THAT(office.dump("EMPLOYEE"), ElementsAre(testing::StartsWith("101     022928")));
}

TEST_F(FieldEditorTest, HelpShowsTheTopicAndTheLimitsAndLetsTheEntryGoOn) {
  replace_file(office.path("STAFF.HLP"), "[0]\nAll about staff.\n[1 2]\nWho it is.\nAsk at the desk.\n",
               Durability::kCached);
  start("<F1>12");
  const std::string before = station.screen();
  EXPECT_THAT(station.row(25), HasSubstr("Who it is."));

  station.type("?");
  EXPECT_TRUE(station.shows("Ask at the desk."));
  EXPECT_TRUE(station.shows("Up to 3 characters, from 100 to 899. Required."));
  station.type("x");
  station.press(Key::kShiftF1);
  EXPECT_TRUE(station.shows("All about staff."));
  station.type("x");
  EXPECT_EQ(station.screen(), before);
}

TEST_F(FieldEditorTest, AfterAWindowLeftWithoutAValueTheTypingGoesOnWhereItWas) {
  // The next character must extend the value. If the field began afresh after the window, that
  // character would replace what was typed and row 4 would not read 123.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"12?x", 3, "3"},
      {"12<Shift-F1>x", 3, "3"},
      {"12<F11><Esc>", 3, "3"},
      {"12<F12>5<Enter><Esc>", 3, "3"},
      {"13<Left><Ins>?x", 2, "2"},  // inserting still
  };
  for (const auto& [keys, column, rest] : cases) {
    start(join("<F1>", keys));
    EXPECT_EQ(cursor(), (Place{4, column})) << keys;
    station.type(join(rest, "<Enter>"));
    EXPECT_THAT(station.row(4), StartsWith("123 ")) << keys;
  }
}

TEST_F(FieldEditorTest, HelpOffersAFileToPickFrom) {
  Lines clients;
  for (int number = 10; number < 40; ++number) clients.push_back(join("C0", std::to_string(number), "Client"));
  office.load("CLIENT", clients);
  const std::pair<const char*, const char*> cases[] = {
      {"C015?<Down><Enter>", "C016"},         {"?<Up><Enter>", "C038"}, {"?<Home><Up><PgDn><PgDn><Enter>", "C024"},
      {"A?<End><Down><PgUp><Enter>", "C032"}, {"?c02<Enter>", "C020"},  {"own?<Down><Esc><Enter>", "own "},
  };
  // Each case needs a new code, as an existing key is refused. A page of the list is seven
  // clients: from C010, two PgDn reach C024.
  for (int code = 101; const auto& [keys, picked] : cases) {
    start(join("<F1>", std::to_string(code++), "<PgDn><F7>", keys));
    EXPECT_EQ(slice(office.dump("EMPLOYEE").back(), 26, 4), picked) << keys;
  }
}

TEST_F(FieldEditorTest, TheAddingMachinePutsItsTotalIntoTheField) {
  start("<F1>101<PgDn>5<F11>1<Enter><Esc><F12>12.5<Enter>x<Enter>-0.2?5<Enter>");  // "?" does not end the typing
  EXPECT_TRUE(station.shows("Total                    12.25"));
  // F9 counts the 3 still being typed, so 12.25 becomes 15.25, and that replaces the 5 in the
  // field.
  station.type("3<F9>");
  EXPECT_EQ(station.row(5), " 15.25");
  EXPECT_EQ(cursor(), (Place{5, 8}));
}

}  // namespace
}  // namespace kavlo
