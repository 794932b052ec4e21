/*
 * Drives the Balpatch screen with typed keys and checks who gets in, what the screen shows and
 * what ends up in ARINVBAL. The tests use the fixture's station, except for one that runs BALPATCH
 * as a process with the operator and the constant in its environment. A start opens on a warning
 * that the first key leaves, and the password follows. A refused entry ends at the receivables
 * menu.
 */
#include "programs/balpatch/balpatch.h"

#include "tests/programs/patch_screens/support_desk.h"
#include "tests/support/process.h"

namespace kavlo {
namespace {

using testing::ElementsAre;

using BalpatchTest = SupportDeskTest;

// The password is a, then the constant plus the day of the month, then b: 2000 + 26 gives a2026b.
// A missing first letter gives Error 98, a missing last letter Error 99 and a wrong number Error
// 88. The rows with a26b show that an empty or non-numeric constant does not pass as 0.
TEST_F(BalpatchTest, AdmitsOnlyTheSupportOperatorWithTheDaysPassword) {
  const struct {
    const char *support_operator, *constant, *keys, *error, *text;
  } cases[] = {
      {"102", "2000", "", "Error 88", "Bad OP"},
      {"", "2000", "", "Error 88", "Bad OP"},
      {"101", "2000", " <Enter>", "Error 98", "Bad Password"},
      {"101", "2000", " 2026b<Enter>", "Error 98", "Bad Password"},
      {"101", "2000", " a2026<Enter>", "Error 99", "Bad Password"},
      {"101", "2000", " a2025b<Enter>", "Error 88", "Bad Password"},
      {"101", "2000", " a1026b<Enter>", "Error 88", "Bad Password"},
      {"101", "", " a26b<Enter>", "Error 88", "Bad Password"},
      {"101", "secret", " a26b<Enter>", "Error 88", "Bad Password"},
  };
  for (const auto& [support_operator, constant, keys, error, text] : cases) {
    station.installation.support_operator = support_operator;
    station.installation.balpatch_constant = constant;
    station.start<Balpatch>();
    station.type(keys);
    EXPECT_TRUE(station.shows(error)) << keys;
    EXPECT_TRUE(station.shows(text)) << keys;
    station.type("x");
    EXPECT_EQ(station.loaded(), kReceivablesMenu);
  }
}

TEST_F(BalpatchTest, ReadsTheSupportOperatorAsSignOnReadsACodeOrSaysWhatIsWrongWithIt) {
  ChainBlock chain = office.sign_on();
  SharedSettings settings = Office::standard_settings();
  settings.oper_code = "AB1";
  chain.shared_settings = settings.pack();
  // Case and outer blanks do not matter, so " ab1" matches AB1, but a blank inside the code is an
  // error, as is an empty value.
  const std::pair<std::string, std::string_view> cases[] = {
      {" ab1", "****DANGER"},
      {"AB1 ", "****DANGER"},
      {"AB 1", "KAVLO_SUPPORT_OPERATOR is not"},
      {"", "KAVLO_SUPPORT_OPERATOR names none"},
  };
  for (const auto& [support_operator, told] : cases) {
    Process balpatch(office, "BALPATCH", chain,
                     {{"KAVLO_SUPPORT_OPERATOR", support_operator}, {"KAVLO_BALPATCH_CONSTANT", "200"}});
    EXPECT_TRUE(balpatch.shows(told)) << support_operator;
    balpatch.type("<Esc>");  // leaves the warning, or the error report
    EXPECT_EQ(balpatch.finish(), 0);
    EXPECT_EQ(balpatch.loaded(), kReceivablesMenu);
  }
}

TEST_F(BalpatchTest, HidesThePasswordAndLetsEscLeaveAtTheWarning) {
  station.start<Balpatch>();
  station.type(" a2026b");
  EXPECT_EQ(trimmed(station.row(20)), "Enter your Pass Word Now !;");

  station.start<Balpatch>();
  station.type("<Esc>");
  EXPECT_EQ(station.loaded(), kReceivablesMenu);
}

TEST_F(BalpatchTest, AddsAndChangesBalancesOfClientsOnFile) {
  office.load("ARINVBAL",
              {"031000007      10.00260101other                                                         U"});
  station.start<Balpatch>();
  station.type(" a2026b<Enter><F1>311<Enter>");
  EXPECT_EQ(station.row(4), "   Client Code       0311 *** Not in file ***");

  // The refused 311 leaves the cursor in the client field, so 310 replaces it. Dates are typed
  // month, day, year and stored year first: 1, 2, 3 becomes 030102.
  station.type("310<Tab>8<Tab>1<Tab>2<Tab>3<Tab>-40<Tab>5<Tab>4<Tab>5<Tab>6<Tab>7<Tab>8<Tab>9<Tab>10<Tab>11<Tab><Esc>");
  // With nothing typed, F4 and F9 find the first record. What lies outside the changed amount,
  // such as "other" and the closing U, has to survive.
  station.type("<F4><F9><F2>311<Enter>310<Enter><Enter><Enter><Enter><Enter>12.5<F9>");
  EXPECT_EQ(station.row(4), "   Client Code       0310 Marlow Optics");
  EXPECT_THAT(office.dump("ARINVBAL"),
              ElementsAre("031000007      12.50260101other                                                         U",
                          "031000008     -40.00030102     100809060405       5.00           7.00          11.00"));
}

}  // namespace
}  // namespace kavlo
