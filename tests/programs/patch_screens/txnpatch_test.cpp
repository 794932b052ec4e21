/*
 * Drives the Txnpatch screen and follows each saved line of ARTRANS into its history, which is a
 * copy in ARTRSHST and an entry in ARHIST. A line of type R has both and the other types tried
 * here have neither, so adding, changing, retyping and deleting must keep the three files in step.
 * All tests but the first load the same three lines, then compare dumps of the files with those
 * records.
 */
#include "programs/txnpatch/txnpatch.h"

#include "tests/programs/patch_screens/support_desk.h"

namespace kavlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TxnpatchTest : public SupportDeskTest {
 protected:
  TxnpatchTest() { office.load("GLACCTNN", {"0100.00Cash                          N"}); }

  // Two receipts and a discount, all by one check.
  void load_receipts() {
    office.load("ARTRANS", lines);
    office.load("ARTRSHST", copies);
    office.load("ARHIST", history);
  }

  void start(std::string_view keys) {
    station.start<Txnpatch>();
    // The blank leaves the warning, and 1026 is the constant 1000 plus day 26.
    station.type(join(" t1026t<Enter>", keys));
  }

  // F2 opens the found line for change. The eight Tabs pass type, client, invoice, the two parts
  // of the period and the three parts of the date.
  static constexpr std::string_view kToAmount = "<F2><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab>";

  // The receipts share client, invoice, date and check, so besides the amount only 00021 and 00022
  // tell them apart. The discount carries 00021 too. The 90.00 in the history is the whole check,
  // 60.00 + 30.00.
  const Lines lines{
      "R0310000072611261105      60.00              0088100021RFirst",
      "R0310000072611261105      30.00              0088100022RSecond",
      "S0310000072611261105       2.00              0088100021DDiscount",
  };
  const Lines copies{
      "R0310000072611261105      60.00              00881        00021",
      "R0310000072611261105      30.00              00881        00022",
  };
  const Lines history{
      "03100088126110500007      90.00      60.00     200.00261100021",
      "03100088126110500007      90.00      30.00     200.00261100022",
  };
};

TEST_F(TxnpatchTest, AddsAReceiptWithItsHistoryAndALiveTailMark) {
  start("<F1>r<Tab>311<Tab>310<Tab>7<Tab>12<Tab>26<Tab>12<Tab>1<Tab>26<Tab>5<Tab>101<Tab>100<Tab>");
  EXPECT_EQ(station.row(5), "  Trans Type    R     Receipt");
  EXPECT_EQ(station.row(6), "  Client code   0310  Marlow Optics");
  EXPECT_EQ(station.row(11), "  Debit acct    0100.00  Cash");
  station.type("<Tab>88<Tab>3<Tab>r<Tab>Paid<Enter>");
  EXPECT_EQ(station.row(6), "  Client code");
  // Seven F10 repeat the client, invoice, period and date of the line just saved. A line of type C
  // gets no history, so the dumps below hold that of the receipt alone.
  station.type("c<Tab><F10><F10><F10><F10><F10><F10><F10><F9>");

  const auto live = [](std::string_view line) { return join(left_aligned(line, 163), kLiveTailMark); };
  EXPECT_THAT(office.dump("ARTRANS"), ElementsAre(live("R0310000072612261201       5.000100.00          8800003RPaid"),
                                                  live("C0310000072612261201")));
  EXPECT_THAT(office.dump("ARTRSHST"), ElementsAre("R0310000072612261201       5.000100.00          88        00003"));
  EXPECT_THAT(office.dump("ARHIST"), ElementsAre("0310   8826120100007                  5.00           261200003"));
}

TEST_F(TxnpatchTest, AChangeReachesTheLinesOwnHistoryAndKeepsTheTextOfWhatWasNotAltered) {
  load_receipts();
  start(join("<F4><F9><F5>", kToAmount, "31<Tab><Tab><Tab><Tab><F9>"));
  EXPECT_EQ(station.row(18), "History ..found              Updating History.");
  EXPECT_EQ(office.dump("ARTRANS")[1], "R0310000072611261105      31.00              0088100022RSecond");
  EXPECT_THAT(office.dump("ARTRSHST"),
              ElementsAre(copies[0], "R0310000072611261105      31.00              00881        00022"));
  EXPECT_THAT(office.dump("ARHIST"),
              ElementsAre(history[0], "03100088126110500007      90.00      31.00     200.00261100022"));
}

TEST_F(TxnpatchTest, ADiscountLeavesTheReceiptsHistoryAlone) {
  load_receipts();
  // The discount has the same 00021 as the first receipt, so its type alone keeps the change and
  // the deletion away from that receipt's history.
  start(join("<F4>s<F9>", kToAmount, "3<F9><F3>y"));
  EXPECT_THAT(office.dump("ARTRANS"), ElementsAre(lines[0], lines[1]));
  EXPECT_EQ(office.dump("ARTRSHST"), copies);
  EXPECT_EQ(office.dump("ARHIST"), history);
}

TEST_F(TxnpatchTest, HistoryComesAndGoesWithTheTypeAndTheLine) {
  load_receipts();
  start("<F4><F9><F5><F2>w<F9>");
  EXPECT_THAT(office.dump("ARTRSHST"), ElementsAre(copies[0]));
  EXPECT_THAT(office.dump("ARHIST"), ElementsAre(history[0]));

  station.type("<Esc><F4>r<F9><F3>y");
  EXPECT_THAT(office.dump("ARTRSHST"), IsEmpty());
  EXPECT_THAT(office.dump("ARHIST"), IsEmpty());

  // Turning the line back into a receipt builds its history anew. The 30.00 comes from the line,
  // but the line holds neither the check amount nor the invoice amount, so the 90.00 and 200.00 of
  // the old entry are now blank.
  station.type("<F4>w<F9><F2>r<F9>");
  EXPECT_THAT(office.dump("ARTRSHST"), ElementsAre(copies[1]));
  EXPECT_THAT(office.dump("ARHIST"), ElementsAre("03100088126110500007                 30.00           261100022"));
}

TEST_F(TxnpatchTest, AfterAConflictTheHistoryIsThatOfTheOtherUsersRecord) {
  load_receipts();
  start("<F4><F9><F2>");
  Workstation other(office);
  other.installation.support_operator = "101";
  other.installation.txnpatch_constant = "0";
  other.start<Txnpatch>();
  // Three Tabs past the amount lead to the check number. It becomes 5 while the first station
  // still shows 00881.
  other.type(join(" t26t<Enter><F4><F9>", kToAmount, "<Tab><Tab><Tab>5<F9>"));

  // The first F9 meets the conflict and x leaves its message. The screen is still changing the
  // line, so substr(4) drops the <F2>. The entry has to be found under check 5, not 00881.
  station.type(join("<F9>x", kToAmount.substr(4), "61<F9>"));
  EXPECT_THAT(office.dump("ARHIST"),
              ElementsAre("0310    526110500007      90.00      61.00     200.00261100021", history[1]));
}

TEST_F(TxnpatchTest, TheLineStaysAsItWasWhenItsHistoryCannotBeWritten) {
  load_receipts();
  start(join("<F4><F9>", kToAmount, "61"));
  // The damage comes after the line was found and altered on the screen, so that it is the save
  // that fails.
  office.damage_record("ARHIST", history[0]);
  station.type("<F9>");
  EXPECT_TRUE(station.shows("Error 54"));
  EXPECT_EQ(office.dump("ARTRANS"), lines);
  EXPECT_EQ(office.dump("ARTRSHST"), copies);
}

}  // namespace
}  // namespace kavlo
