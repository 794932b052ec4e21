/*
 * Types keys into the invoice line window of the balancing program and checks the four lines in
 * view, the cursor, the totals, the tones and what reaches the files. The tests lean on
 * load_charges, whose numbered charges have an easily worked sum, and on start, which begins a new
 * run and finds the invoice; kChange then puts the cursor in the window. The cases of a loop share
 * one set of books, so where each one starts a new run, none may save before the next.
 */
#include "tests/programs/rebalinv/balancing_desk.h"

namespace kavlo {
namespace {

using rebalinv_form::kFieldsPerLine;
using testing::IsEmpty;

class LineWindowTest : public BalancingDeskTest {
 protected:
  // The descriptions in view.
  [[nodiscard]] std::string window() const {
    std::string text;
    // The bar follows each place, filled or not, so "No. 8||||" is one line above three empty
    // places.
    for (const int row : {11, 14, 17, 20}) text += join(text_at(row, 17, 44), '|');
    return text;
  }
};

TEST_F(LineWindowTest, PagesOverTheLinesWithoutChangingTheTotal) {
  load_charges(8, "1.00");
  const std::tuple<const char*, const char*, Place> cases[] = {
      {"<PgUp>", "No. 1|No. 2|No. 3|No. 4|", {10, 63}},
      {"<Enter><PgDn>", "No. 5|No. 6|No. 7|No. 8|", {13, 63}},
      {"<PgDn><PgDn><PgDn>", "No. 8||||", {10, 63}},
      {"<PgDn><PgDn><Up>", "No. 7|No. 8|||", {10, 63}},
      {"<PgDn><PgDn><PgUp><PgUp>", "No. 1|No. 2|No. 3|No. 4|", {10, 63}},
      {"<PgDn><PgDn><Enter>", "No. 8||||", {13, 7}},
      {"<PgDn><PgDn><Enter><PgUp>", "No. 4|No. 5|No. 6|No. 7|", {13, 63}},  // off a stored line's type
      {"<Up><PgDn>", "No. 1|No. 2|No. 3|No. 4|", {7, 48}},
      {"<F9><Enter><Enter><PgDn>", "No. 1|No. 2|No. 3|No. 4|", {10, 63}},
  };
  for (const auto& [keys, shown, cursor] : cases) {
    start(join(kChange, keys));
    EXPECT_EQ(window(), shown) << keys;
    EXPECT_EQ(station.image().cursor, cursor) << keys;
    EXPECT_EQ(balance_total(), "36.00") << keys;
  }
}

TEST_F(LineWindowTest, SoundsTheToneOnlyWhenThereIsNothingToPageTo) {
  // The lines add up to 36.00, so a balance of 35.00 keeps F9 in the last case from saving.
  load_charges(8, "35.00");
  const std::tuple<const char*, const char*, int> cases[] = {
      {"<PgUp>", "No. 1|No. 2|No. 3|No. 4|", 1},
      {"<PgDn><PgDn><PgDn>", "No. 8||||", 1},
      {"<PgDn>", "No. 5|No. 6|No. 7|No. 8|", 0},
      {"<PgDn><F9><Enter><Enter><Up>", "No. 5|No. 6|No. 7|No. 8|", 0},  // paging is off after F9
  };
  for (const auto& [keys, shown, tones] : cases) {
    start(kChange);
    const int before = station.beeps();
    station.type(keys);
    EXPECT_EQ(window(), shown) << keys;
    EXPECT_EQ(station.beeps() - before, tones) << keys;
  }
  EXPECT_EQ(station.image().cursor, (Place{10, 63}));
}

TEST_F(LineWindowTest, APagingKeyNeitherEndsThePassNorSaves) {
  load_charges(5, "85.00");  // what the lines add up to once the half-typed one is in
  const std::string half_typed = join("<PgDn><Enter>", kNewCharge, "20<Tab>Twenty<Tab>", kNewCharge,
                                      "30<Tab>Thirty<Tab>", kNewCharge, "20<Tab>Half");
  const std::tuple<const char*, const char*, Place> cases[] = {
      {"<PgUp>", "No. 1|No. 2|No. 3|No. 4|", {19, 63}},  // onto a description that cannot be typed
      {"<PgDn>", "Half||||", {11, 17}},                  // onto a blank line
      {"<PgUp><PgDn>", "No. 5|Twenty|Thirty|Half|", {19, 63}},
  };
  for (const auto& [keys, shown, cursor] : cases) {
    start(join(kChange, half_typed, keys));
    EXPECT_EQ(window(), shown) << keys;
    EXPECT_EQ(station.image().cursor, cursor) << keys;
    EXPECT_THAT(office.dump("ARUFIX"), IsEmpty()) << keys;
  }
  // The run of the last case is still open. Had a case before it saved, there would be more lines
  // here than these eight.
  station.type("<F9>");
  EXPECT_EQ(amounts(), "1.00 2.00 3.00 4.00 5.00 20.00 30.00 20.00");
}

TEST_F(LineWindowTest, TheLastLineStaysInViewAndNoBlankLineIsKept) {
  load_charges(5, "14.00");
  const std::string two_added =
      join("<PgDn><Enter>", kNewCharge, "20<Tab>Twenty<Tab>", kNewCharge, "30<Tab>Thirty<Tab>");
  std::string through_a_new_line = "<PgDn><Enter>";
  for (int field = 0; field < kFieldsPerLine; ++field) through_a_new_line += "<Enter>";
  const std::tuple<std::string, const char*, Place, int> cases[] = {
      {join(two_added, "<PgUp><PgDn><PgDn>"), "No. 5|Twenty|Thirty||", {16, 63}, 1},
      {"<Enter><PgDn>", "No. 5||||", {10, 63}, 0},  // not into the amount of a line that is not there
      {join(through_a_new_line, "<PgUp><PgDn>"), "No. 5||||", {10, 63}, 0},
      {join(through_a_new_line, kNewCharge, "20<Tab>Twenty<Tab>"), "No. 5|Twenty|||", {16, 7}, 0},
  };
  for (const auto& [keys, shown, cursor, tones] : cases) {
    start(kChange);
    const int before = station.beeps();
    station.type(keys);
    EXPECT_EQ(window(), shown) << keys;
    EXPECT_EQ(station.image().cursor, cursor) << keys;
    EXPECT_EQ(station.beeps() - before, tones) << keys;

    // Paging away is when a blank line could be kept. A record of this work file has one character
    // ahead of the line's image, hence the slice from 1.
    station.type("<Enter><PgDn><PgUp>");
    for (const std::string& line : office.dump("ARFIX101"))
      EXPECT_FALSE(is_blank(Artrans(slice(line, 1, Artrans::kLength)).amount)) << keys;
  }
}

// The cursor goes round an empty new line rather than leave it behind; F9, which passes over it, still saves.
TEST_F(LineWindowTest, AnEmptyNewLineHoldsTheCursorUntilF9) {
  load_charges(2, "4.00");
  start(join(kChange, "<Enter>3<Enter>"));
  for (int field = 0; field < kFieldsPerLine; ++field) station.type("<Enter>");
  EXPECT_EQ(station.image().cursor, (Place{16, 7}));
  station.type("<F9>");
  EXPECT_EQ(amounts(), "1.00 3.00");
}

TEST_F(LineWindowTest, NewLinesScrollTheWindowAndSurvivePaging) {
  load_charges(3, "66.00");
  start(join(kChange, "<Enter><Enter><Enter>", kNewCharge, "10<Tab>Ten<Tab>", kNewCharge, "20<Tab>Twenty<Tab>"));
  EXPECT_EQ(window(), "No. 3|Ten|Twenty||");
  station.type(join(kNewCharge, "30<PgUp>"));
  EXPECT_EQ(window(), "No. 1|No. 2|No. 3|Ten|");
  station.type("<F9>");
  EXPECT_EQ(amounts(), "1.00 2.00 3.00 10.00 20.00 30.00");
}

TEST_F(LineWindowTest, AnInvoiceWithoutLinesBeginsWithANewOneAndF10RepeatsTheLineAbove) {
  load_charges(0, "10.00");
  start(join(kChange, kNewCharge, "5<Tab><Tab>"));
  for (int field = 0; field < 12; ++field) station.type("<F10>");
  station.type("<F9>");
  const Lines lines = office.dump("ARTRANS");
  // This check has to stand beside the next one: with a single line on file, front and back would
  // be the same record.
  EXPECT_EQ(amounts(), "5.00 5.00");
  EXPECT_EQ(lines.front(), lines.back());
}

TEST_F(LineWindowTest, TheTotalsFollowARefusedAmountAndAChangedSource) {
  load_charges(1, "0.00");
  start(join(kChange, "abc<Enter>4<Enter>", kNewCharge, "10<Enter>"));
  EXPECT_EQ(balance_total(), "14.00");
  // Eleven steps lead from the description back to the source. With r the amount is subtracted, 4
  // - 10 = -6, though the type is still c; with f it moves to the total one row higher.
  for (int field = 0; field < 11; ++field) station.type("<Up>");
  station.type("r<Enter>");
  EXPECT_EQ(balance_total(), "-6.00");
  station.type("<Up>f<Enter>");
  EXPECT_EQ(balance_total(), "4.00");
  EXPECT_EQ(text_at(21, 60, 14), "10.00");
}

TEST_F(LineWindowTest, OnlyAccountsThatReceivablesMayUseAreAccepted) {
  // Account 300 is not on file, while 200 is there but marked H instead of N. Both get the same
  // refusal.
  office.load("GLACCTNN", {"0100.00Cash                          N", "0200.00Heading                       H"});
  load_charges(0, "1.00");
  start(join(kChange, kNewCharge, "<Up><Up>"));
  for (const char* account : {"300<Enter>", "200<Enter>"}) {
    station.type(account);
    EXPECT_EQ(text_at(6, 1, 25), "This account does not") << account;
  }
  station.type("?<Up><Enter>");
  EXPECT_EQ(text_at(10, 45, 7), "0100.00");
  EXPECT_EQ(text_at(22, 7, 30), "Cash");
}

TEST_F(LineWindowTest, WhatWasRefusedOrLeftIncompleteIsNeverSaved) {
  load_charges(5, "14.00");
  // The -1 brings the lines from 15.00 to the balance of 14.00, so the totals cannot be what stops
  // the last two cases.
  const std::pair<std::string, const char*> cases[] = {
      {"x<PgDn><F9>", "It holds a value that"},
      {join("<PgDn><Enter>", kNewCharge, "-1<Up>55<PgUp><F9>"), "It holds a value that"},
      {"<PgDn><Enter><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab>-1<F9>", "It needs a type, source,"},
  };
  for (const auto& [keys, message] : cases) {
    start(join(kChange, keys));
    EXPECT_EQ(text_at(6, 1, 25), message) << keys;
    EXPECT_THAT(office.dump("ARUFIX"), IsEmpty()) << keys;
  }

  // Paging is off after F9, so the faulty line is brought back.
  start(join(kChange, "x<PgDn><F9><Enter><Enter>0<F9>"));
  // Zero takes out the first line, and 2 + 3 + 4 + 5 meets the balance of 14.00.
  EXPECT_EQ(amounts(), "2.00 3.00 4.00 5.00");
}

TEST_F(LineWindowTest, AThousandthLineIsError98) {
  load_charges(999, "0.00");
  std::string to_the_end(kChange);
  for (int page = 0; page < 249; ++page) to_the_end += "<PgDn>";
  start(join(to_the_end, "<Enter><Enter><Enter><F9>"));
  EXPECT_EQ(text_at(7, 1, 25), "of balance.");

  start(join(to_the_end, "<Enter><Enter><Enter>", kNewCharge, "-499500<F9>"));
  EXPECT_TRUE(station.shows("Error 98"));

  // A stored line without an amount fails as soon as the invoice is looked up, before any change
  // is begun.
  office.load("ARTRANS", {"C031000007"});
  start();
  EXPECT_TRUE(station.shows("Error 98"));
  EXPECT_THAT(office.dump("ARUFIX"), IsEmpty());
}

}  // namespace
}  // namespace kavlo
