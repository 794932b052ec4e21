/*
 * Drives the menu and the programs next to it inside the test, on an emulated workstation that
 * keeps the chain block and tells which program was loaded. start_as runs a class under a given
 * program name, because one class serves several names: Menu is both HUBPANEL and RCVPANEL, and
 * Posting has four. The tests type keys and then check what was handed on or, where a program
 * cannot go on, the message and the exit status.
 */
#include "suite/menu/menu.h"

#include "suite/posting/posting.h"
#include "suite/vqsdispl/viewer.h"
#include "suite/vqsropts/report_options.h"
#include "tests/support/workstation.h"

namespace kavlo {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class MenuTest : public testing::Test {
 protected:
  template <typename TheProgram>
  void start_as(const std::string& name) {
    // The lambda holds its own copy of the name and so does not depend on how long the caller's
    // string lives.
    station.start([name](const Platform& platform) { return TheProgram(platform, name).run(); });
  }

  Office office;
  Workstation station{office};
};

TEST_F(MenuTest, StartsEachChoiceAfreshWhateverTheLastOneLeftBehind) {
  // loaded is the program that runs now, and next is the one it is to lead to. They differ for
  // reports, since VQSROPTS asks for the options first, and are the same for BALPATCH, which is
  // loaded directly.
  const struct {
    std::string_view keys, loaded, next, parameter;
  } cases[] = {
      {"", "VQSROPTS", "NOTICES", "R"},
      {"<Down>", "VQSROPTS", "NOTICES", ""},
      {"<Right>", "VQSROPTS", "CASHLIST", ""},
      {"<Down><Down><Down><Down>", "VQSROPTS", "DAYBOOK", "ENDOFPERIOD"},
      {"<Right><Down><Down><Down>", "VQSROPTS", "CASHLIST", "3"},
      {"<Up>", "BALPATCH", "BALPATCH", ""},
      {"<End><Left>", "VQSROPTS", "PURGLIST", ""},
  };
  for (const auto& [keys, loaded, next, parameter] : cases) {
    SCOPED_TRACE(keys);
    station.chain = office.sign_on();
    // None of the choices hands on a 7, so a parameter left from before would show.
    station.chain.parameter = "7";
    start_as<Menu>("HUBPANEL");
    station.type(join(keys, "<Enter>"));

    EXPECT_EQ(station.loaded(), loaded);
    EXPECT_EQ(station.chain.next, next);
    EXPECT_EQ(station.chain.parameter, parameter);
    EXPECT_EQ(station.chain.report_options, "");
    EXPECT_EQ(station.chain.menu, "HUBPANEL");
  }
}

TEST_F(MenuTest, KeepsItsPlaceAndOutlivesAProgramThatIsNotInstalled) {
  start_as<Menu>("RCVPANEL");
  station.type("<End><Enter>");
  station.missing_programs = {"BALPATCH"};
  // Stands for coming back to the menu: the choice made last must be marked before any key is
  // typed.
  start_as<Menu>("RCVPANEL");
  EXPECT_TRUE(station.shows("► Patch invoice balances"));

  station.type("<Enter>");
  EXPECT_TRUE(station.shows("Error 53"));
  // The x answers the message and the menu goes on, so Esc still ends it with status 0.
  station.type("x<Esc>");
  EXPECT_EQ(station.exit_status(), 0);
}

TEST_F(MenuTest, AStandInThatCannotStartEndsInsteadOfGoingRound) {
  station.chain.state = "";
  start_as<Menu>("HUBPANEL");
  EXPECT_TRUE(station.shows("Error 245"));
  station.type("x");
  EXPECT_EQ(station.exit_status(), 1);

  station.start<Viewer>();
  station.type("x");
  EXPECT_EQ(station.exit_status(), 1);

  station.chain = office.sign_on();
  // RCVPANEL is where the options program goes back to. With that missing too it has nowhere to go
  // and must end.
  station.missing_programs = {"RCVPANEL"};
  station.start<ReportOptions>();
  EXPECT_TRUE(station.shows("no report whose options are known"));
  station.type("xx");
  EXPECT_EQ(station.exit_status(), 1);

  // An operator code that would steer the path of the printer file.
  station.missing_programs = {};
  station.settings->oper_code = "../";
  station.installation.printer = "";
  start_as<Menu>("HUBPANEL");
  EXPECT_TRUE(station.shows("Error 64"));
  station.type("x");
  EXPECT_EQ(station.exit_status(), 1);
}

TEST_F(MenuTest, ThePostingStandInSaysWhatItWasHandedAndGoesBackWithoutIt) {
  // In the first case \000 is a NUL byte and 10:30 follows it. The s suffix keeps the text behind
  // the NUL, which a plain literal would lose on its way into the string.
  const struct {
    std::string name, parameter, told;
  } cases[] = {
      {"CASHPOST", "26DEC26 \00010:30"s, "an edit list of 26DEC26 at 10:30"},
      {"BILLPOST", "7", "a list of the unposted charges"},
      {"PERWRAP", "ENDOFPERIOD\xF3", "and the master file listing"},
      {"APPLPOST", "\x1B" + std::string(300, 'x'), "the parameter \"\\x1Bxxx"},
  };
  for (const auto& [name, parameter, told] : cases) {
    station.chain.parameter = parameter;
    start_as<Posting>(name);
    EXPECT_THAT(station.screen(), AllOf(HasSubstr(name), HasSubstr(told), HasSubstr("Nothing was changed")));
    station.type("<Enter>");
    EXPECT_EQ(station.loaded(), "RCVPANEL");
    EXPECT_EQ(station.chain.parameter, "");
  }
}

}  // namespace
}  // namespace kavlo
