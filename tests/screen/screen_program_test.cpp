/*
 * Tests the commands of a screen program: moving over the command bars, searching, browsing,
 * adding, changing and deleting, and two users working on one record. Keys go in through the
 * station, and the results are read from its screen and from the EMPLOYEE records. A message on
 * the screen waits for a key, which is what the x in many of the key strings is for.
 */
#include "tests/screen/staff_screen.h"

namespace kavlo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class ScreenProgramTest : public StaffScreenTest {
 protected:
  ScreenProgramTest() { office.load("EMPLOYEE", {"101Ann", "102Bob", "103Joan", "104Carl"}); }

  // Of the record shown; the underscores when there is none.
  [[nodiscard]] std::string code_shown() const { return station.row(4).substr(0, 3); }

  // The second station shares the office's files but runs its own program. It lives for this call
  // alone, so its edit is over before the station under test gets its next key.
  void on_another_workstation(std::string_view keys) const {
    Workstation other(office);
    other.start<StaffScreen>();
    other.type(keys);
  }
};

TEST_F(ScreenProgramTest, TheBarsTakeKeysLettersAndTheHighlight) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Tab>", "Press <Enter> to SEARCH for an existing record"},
      {"<Left>", "Press <Enter> to view the previous page"},
      {" <Enter>", "Enter search info & press <F9>."},
      {"0", "<F9>=Completed"},
      {"n", "Second page"},
      {"<PgUp><PgUp>", "___ _____"},
      {"h", "About this program"},
      {"<F11>", "Adding machine"},
      {"s<F9>n.", "Should I delete this record? (Y/N)"},
      {"s<F9>n<Tab><Tab><Tab>p", "101 Ann"},
      {"s<F9>np", "102 Bob"},  // which of the two is meant is not known
      {"s<F9><PgDn>", "Second page"},
      {"<Tab><Tab><F4><F9><Tab><Esc>", "Press <Enter> to return to the previous operation."},
  };
  for (const auto& [keys, text] : cases) {
    start(keys);
    EXPECT_TRUE(station.shows(text)) << keys;
  }
}

TEST_F(ScreenProgramTest, TheHintTakesTurnsWithThePromptUntilTheFirstCommand) {
  // The times add up over the calls: the first three checks come 7 s, 7.001 s and 15.001 s after
  // the start.
  const auto prompt_after = [this](std::chrono::milliseconds time) {
    station.pass_time(time);
    return station.row(25);
  };
  start();
  EXPECT_THAT(prompt_after(7s), StartsWith("Press <Enter>"));
  EXPECT_EQ(prompt_after(1ms), "────► Use <Tab>, <Space>, <Backspace>, <←> or <→> to change to another command.");
  EXPECT_THAT(prompt_after(8s), StartsWith("Press <Enter>"));
  station.type("<PgDn>");
  EXPECT_THAT(prompt_after(8s), StartsWith("Press <Enter>"));

  station.settings->expert_mode = true;
  start();
  EXPECT_THAT(prompt_after(8s), StartsWith("Press <Enter>"));
}

TEST_F(ScreenProgramTest, SearchesAndBrowses) {
  // A name search ignores case and matches inside the name: "an" finds Ann and then Joan. F5 and
  // F6 walk the matches, F7 and F8 the records; past either end the record stays.
  const std::pair<const char*, const char*> cases[] = {
      {"103<F9>", "103"},
      {"105<F9>x", "___"},
      {"<Enter>an<F9><F5>", "103"},
      {"<Enter>an<F9><F5><F5>x", "103"},
      {"<Enter>an<F9><F5><F6>", "101"},
      {"102<F9><F5>x", "102"},
      {"102<F9><F7>", "103"},
      {"102<F9><F8><F8>x", "101"},
  };
  for (const auto& [keys, code] : cases) {
    start(join("<F4>", keys));
    EXPECT_EQ(code_shown(), code) << keys;
    EXPECT_THAT(station.row(25), StartsWith("Press <Enter>")) << keys;
  }
}

TEST_F(ScreenProgramTest, EscStopsALongSearch) {
  Lines many;
  for (int code = 200; code < 500; ++code) many.push_back(std::to_string(code) + (code == 499 ? "Zoe" : ""));
  office.load("EMPLOYEE", many);
  start();
  // The key is held back until the second poll; typed now, it would arrive before the search
  // begins. Just the last of 300 records matches, so the search has many to read first.
  station.type_at_poll(2, "<Esc>");
  station.type("<F4><Enter>zoe<F9>");
  EXPECT_EQ(code_shown(), "___");
  station.type("<F4><Enter>zoe<F9>");
  EXPECT_EQ(code_shown(), "499");
}

TEST_F(ScreenProgramTest, RefusesAKeyThatExistsAndKeepsWhatWasTyped) {
  start("<F1>102<Enter>Dan<F9>");
  EXPECT_THAT(station.row(25), HasSubstr("Record already exists."));
  station.type("x105<F9><Esc><F4><F9><F2>104<F9>");
  EXPECT_THAT(station.row(25), HasSubstr("Record already exists."));
  station.type("x106<F9>");
  // Record 101 has become 106, and the screen shows the neighbour of the old key, not the new one.
  EXPECT_EQ(code_shown(), "102");
  EXPECT_THAT(staff(), ElementsAre("102Bob", "103Joan", "104Carl", "105Dan", "106Ann"));
}

TEST_F(ScreenProgramTest, AfterADeleteShowsTheNeighbourInTheDirectionOfTheLastStep) {
  // The last step, F8, goes backwards, so deleting 102 shows 101. Nothing lies before 101, so
  // deleting it shows 103. F7 then leads to 104, and as nothing follows that, its deletion falls
  // back to 103.
  start("<F4><F9><F3>x<Esc><F3>n<F7><F7><F8><F3>y");
  EXPECT_EQ(code_shown(), "101");
  station.type("<F3>y");
  EXPECT_EQ(code_shown(), "103");
  station.type("<F7><F3>y");
  EXPECT_EQ(code_shown(), "103");
  EXPECT_THAT(staff(), ElementsAre("103Joan"));
  station.type("<F3>y");
  EXPECT_EQ(code_shown(), "___");
}

TEST_F(ScreenProgramTest, AChangeThatMeetsAnotherUsersGoesOnFromTheirRecord) {
  start("<F4>102<F9><F2><Enter>Mine");
  on_another_workstation("<F4>102<F9><F2><Enter>Their<F9>");
  station.type("<F9>");
  EXPECT_TRUE(station.shows("Another user has changed this record"));
  station.type("x");
  EXPECT_THAT(station.row(4), StartsWith("102 Their"));
  EXPECT_EQ(staff()[1], "102Their");

  // No second F2 is needed: the change is still open and now starts from their record, so this
  // write goes through.
  station.type("<Enter>Ours<F9>");
  EXPECT_EQ(staff()[1], "102Ours");
}

TEST_F(ScreenProgramTest, NothingIsWrittenOverARecordThatIsGoneOrNoLongerAsShown) {
  // A plain change can go on from the other user's version, but a delete or a change of key is
  // dropped when the record differs from the one shown.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"101", "<F3>y", "<F2><F9>"},
      {"102", "<F2><Enter>New<F9>", "<F3>y"},
      {"103", "<F2><Enter>New<F9>", "<F2>200<F9>"},
  };
  for (const auto& [code, theirs, ours] : cases) {
    start(join("<F4>", code, "<F9>"));
    on_another_workstation(join("<F4>", code, "<F9>", theirs));
    station.type(ours);
    EXPECT_TRUE(station.shows("no longer on file as it was read")) << code;
    station.type("x");
    EXPECT_EQ(code_shown(), "___");
  }
  EXPECT_THAT(staff(), ElementsAre("102New", "103New", "104Carl"));
}

TEST_F(ScreenProgramTest, AFailedStartNeverLoadsTheProgramThatTheBlockNames) {
  // The last item is the program loaded after the error, empty for none. The loop renews the chain
  // block but not the settings, so the case that drops them comes last.
  const std::tuple<std::function<void()>, const char*, std::string_view> cases[] = {
      {[this] { station.chain.state = ""; }, "Error 245", ""},
      {[this] { station.chain.ar_active = 0; }, "Error 73", kReceivablesMenu},
      {[this] { office.remove_file("EMPLOYEE"); }, "Error 53", kReceivablesMenu},
      {[this] { station.settings.reset(), station.chain.shared_settings = ""; }, "Error 5", kReceivablesMenu},
  };
  for (const auto& [spoil, error, loaded] : cases) {
    station.chain = office.sign_on();
    station.chain.next = "STAFF";
    spoil();
    start();
    EXPECT_TRUE(station.shows(error));
    station.type("x");
    EXPECT_FALSE(station.waiting());
    EXPECT_EQ(station.loaded(), loaded) << error;
  }
}

}  // namespace
}  // namespace kavlo
