/*
 * Runs the balancing program on a small set of books and compares whole files after saves,
 * deletions, refusals and failures. An invoice is spread over a balance record, its lines and two
 * history files, while ARUFIX collects the images for the audit list, so a change has to show in
 * all of them or in none. The fixture's sample invoice starts out of balance, and a test has to
 * correct it before F9 will save. Other tests load books of their own, and two of them write to
 * the books from outside while the program has them on its screen.
 */
#include <algorithm>
#include <iterator>

#include "datafiles/records/arhist.h"
#include "datafiles/records/artrshst.h"
#include "tests/programs/rebalinv/balancing_desk.h"

namespace kavlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class RebalinvTest : public BalancingDeskTest {
 protected:
  // The lines add up to 110.00.
  void load_invoice() {
    // The balance is loaded as 100.00 against lines of 110.00, so F9 alone is refused. Typing 110
    // as the balance is the smallest change that saves.
    office.load("ARTRANS", lines);
    office.load("ARTRSHST", copies);
    office.load("ARHIST", history);
    office.load("ARINVBAL", {balance_record("100.00")});
  }

  // The balance comes first and the audit trail last; the test of deletion matches them by this
  // order.
  [[nodiscard]] std::vector<Lines> books() const {
    return {office.dump("ARINVBAL"), office.dump("ARTRANS"), office.dump("ARTRSHST"), office.dump("ARHIST"),
            office.dump("ARUFIX")};
  }

  // The second workstation shares the office, and so the files, but has an operator number of its
  // own. It is gone when this returns, while the run at the first one stays open.
  void on_another_workstation(std::string_view keys) const {
    Workstation other(office);
    other.settings->oper_code = "202";
    other.start<Rebalinv>();
    other.type(keys);
  }

  // The first letter tells a balance (B) from a line (T), the second an image from before (F),
  // after (N) or at deletion (D). A balance has one blank more ahead of its image. The stamp is
  // 10:30:00, so records written at another minute cannot be compared through this.
  static std::string audited(std::string_view what, std::string_view image) {
    return join(what, "N26122610:30:00101", what.front() == 'B' ? " " : "", image);
  }

  // Receipts count against the charge: 200 - 60 - 30 = 110.
  const Lines lines{
      "R0310000072611261105      60.00              0088100021RFirst",
      "R0310000072611261105      30.00              0088100022RSecond",
      join(left_aligned("C0310000072610261001        200                        PFilm", 104),
           "303404            4.00J100Y261011"),
  };
  const Lines copies{
      "R0310000072611261105      60.00              00881        00021",
      "R0310000072611261105      30.00              00881        00022",
  };
  const Lines history{
      "03100088126110500007      90.00      60.00     200.00261100021",
      "03100088126110500007      91.00      30.00     201.00261100022",
  };
};

TEST_F(RebalinvTest, SavesABalancedInvoiceWithItsHistoryAndAuditTrailAndAsksForTheList) {
  load_invoice();
  // F9 is refused here, and the keys that follow begin again at the finance charge: past it, 170
  // as the balance, 0 and 35 for the receipts, past the film charge and into a new line. That
  // balances, as 200 - 35 + 5 = 170.
  start("<F2><F9>");
  EXPECT_EQ(text_at(6, 1, 25), "This transaction is out");
  station.type(join("<Enter>170<Enter>0<Enter>35<Enter><Enter>", kNewCharge, "5<Tab>Extra<F9>"));

  const std::string receipt = "R0310000072611261105      35.00              0088100022RSecond";
  // The date typed as 12, 1, 26 and the 26, 12 after it are filed the other way round, as 2612 and
  // then 261201.
  const std::string added = join(left_aligned("C0310000072612261201       5.00                        OExtra", 104),
                                 left_aligned("101404                J100Y", 59), kLiveTailMark);
  EXPECT_THAT(office.dump("ARINVBAL"), ElementsAre(balance_record("170.00")));
  EXPECT_THAT(office.dump("ARTRANS"), ElementsAre(receipt, lines[2], added));
  EXPECT_THAT(office.dump("ARTRSHST"), ElementsAre("R0310000072611261105      35.00              00881        00022"));
  // Only the applied amount follows the line, from 30.00 to 35.00; the other two amounts stay. The
  // receipt set to zero has lost its record.
  EXPECT_THAT(office.dump("ARHIST"), ElementsAre("03100088126110500007      91.00      35.00     201.00261100022"));
  // All the images from before come first, then those from after. The zeroed receipt has an image
  // from before only, and the new line one from after only.
  EXPECT_THAT(office.dump("ARUFIX"),
              ElementsAre(audited("BF", balance_record("100.00")), audited("TF", lines[0]), audited("TF", lines[1]),
                          audited("TF", lines[2]), audited("BN", balance_record("170.00")), audited("TN", receipt),
                          audited("TN", lines[2]), audited("TN", added)));

  station.type("<F2>");
  EXPECT_EQ(text_at(5, 1, 25), "Since this invoice is in");
  station.type("<Esc><Esc>");
  EXPECT_EQ(station.loaded(), kOptionsProgram);
  EXPECT_EQ(station.chain.next, "REBALLOG");
  EXPECT_EQ(options_request(station.chain.shared_settings), kAuditListRequest);
  EXPECT_FALSE(office.has_file("ARFIX101"));
}

TEST_F(RebalinvTest, AReceiptWithoutHistoryDoesNotTakeItsNeighbours) {
  office.load("ARTRANS", lines);
  // The two receipts agree in client, check, date and invoice and differ in serial number, 00021
  // and 00022. A search that left out the serial number would take the second receipt's record for
  // the first's.
  office.load("ARHIST", {history[1]});
  office.load("ARINVBAL", {balance_record("100.00")});
  start("<F2><Enter>110<F9>");
  // The record made for the first receipt has its applied amount, while the other two amounts are
  // left blank.
  EXPECT_THAT(office.dump("ARHIST"),
              ElementsAre(history[1], "03100088126110500007                 60.00           261100021"));
}

TEST_F(RebalinvTest, AReceiptSetToZeroLeavesTheInvoiceWithItsHistory) {
  load_invoice();
  start("<F2><Enter>170<Enter>0<F9>");
  EXPECT_THAT(office.dump("ARTRANS"), ElementsAre(lines[1], lines[2]));
  EXPECT_THAT(office.dump("ARTRSHST"), ElementsAre(copies[1]));
  EXPECT_THAT(office.dump("ARHIST"), ElementsAre(history[1]));
  // One balance and three lines from before, then one balance and the two lines that remain.
  EXPECT_THAT(office.dump("ARUFIX"), SizeIs(7));
}

// Each line of the invoice, and each history copy, as type, check, serial number and amount. ARHIST holds receipts
// alone, and its records are shown as such.
struct ReceiptsOnFile {
  Lines lines, copies, history;
};

ReceiptsOnFile receipts_on_file(const Office& office) {
  const auto summary = [](std::string_view type, const auto& check, const auto& serial, const auto& amount) {
    return join(trimmed(type), ' ', trimmed(check), ' ', trimmed(serial), ' ', trimmed(amount));
  };
  ReceiptsOnFile found;
  for (const std::string& record : office.dump("ARTRANS")) {
    const Artrans line(record);
    found.lines.push_back(summary(line.trans_type, line.check, line.serial, line.amount));
  }
  for (const std::string& record : office.dump("ARTRSHST")) {
    Artrshst copy;
    copy.set_record(record);
    found.copies.push_back(summary(copy.trans_type, copy.check, copy.serial, copy.amount));
  }
  for (const std::string& record : office.dump("ARHIST")) {
    const Arhist copy(record);
    found.history.push_back(summary("R", copy.check, copy.serial, copy.applied_amount));
  }
  return found;
}

// Lines that are saved again in the same run can change their type as well as their amount.
TEST_F(RebalinvTest, EachSaveLeavesOneHistoryCopyOfEachReceiptLineAndNoneOfAnyOther) {
  office.load("ARINVBAL", {"031000000       1.00"});
  // Eleven fields come before the amount. Lines added in this run are entered at their type, so
  // these tabs start from there.
  constexpr std::string_view kToAmount = "<Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab>";
  const struct {
    std::string keys;
    Lines on_file;
  } saves[] = {
      {join("c<Tab>o<Tab>950<Tab>32000<Tab>12<Tab>1<Tab>26<Tab>26<Tab>12<Tab><Tab><Tab>10<Tab>First<Tab>",
            "r<Tab>r<Tab>951<Tab>32001<Tab>12<Tab>2<Tab>26<Tab>26<Tab>12<Tab><Tab><Tab>5<Tab>Second<F9>"),
       {"C 32000 00950 10.00", "R 32001 00951 5.00"}},
      {join("r<Tab>r", kToAmount, "<Tab>c<Tab>o<F9>"), {"R 32000 00950 10.00", "C 32001 00951 5.00"}},
      {join(kToAmount, "12<F9>"), {"R 32000 00950 12.00", "C 32001 00951 5.00"}},
      {join(kToAmount, "0<F9>"), {"C 32001 00951 5.00"}},
  };
  // The program is started once, outside the loop, because the point is saving the same lines
  // again within one run.
  station.start<Rebalinv>();
  station.type("e<F4>310<Enter>0<F9>");
  for (const auto& [keys, on_file] : saves) {
    station.type(join("<F2><Enter><Enter>", keys));
    const ReceiptsOnFile found = receipts_on_file(office);
    Lines receipts;
    // The history files must match the receipts among the lines exactly. After the second save
    // that is the first line alone, so the copy of 32001 must have gone when it became a charge.
    std::ranges::copy_if(on_file, std::back_inserter(receipts), [](const std::string& line) { return line[0] == 'R'; });
    EXPECT_EQ(found.lines, on_file) << keys;
    EXPECT_EQ(found.copies, receipts) << keys;
    EXPECT_EQ(found.history, receipts) << keys;
  }
}

// Invoice 00000 is saved whatever its totals, so it can be changed again straight away.
TEST_F(RebalinvTest, ALineTakenOutAndBroughtBackKeepsItsPlace) {
  Lines charges;
  for (const char* amount : {"1.00", "2.00", "3.00"}) {
    charges.push_back(join("C0310000002611261105", right_aligned(amount, 11), blanks(24), "PNo. ", amount));
  }
  office.load("ARTRANS", charges);
  office.load("ARINVBAL", {"031000000       1.00"});
  station.start<Rebalinv>();
  station.type("e<F4>310<Enter>0<F9><F2><Enter><Enter><Enter>0<F9>");
  EXPECT_EQ(amounts(), "1.00 3.00");
  for (const char* amount : {"5", "6"}) {
    // The same three Enters still reach the second place, where the line was taken out. The new
    // amount must land between 1.00 and 3.00, and the run must not take its own earlier save for
    // somebody else's change.
    station.type(join("<F2><Enter><Enter><Enter>", amount, "<F9>"));
    EXPECT_FALSE(station.shows("Another user has changed this record"));
    EXPECT_EQ(amounts(), join("1.00 ", amount, ".00 3.00"));
  }
}

TEST_F(RebalinvTest, DeletesTheInvoiceAsItWasLastSaved) {
  load_invoice();
  start("<F2><Enter>110<F9>");
  // The later minute marks the deletion's records apart from those of the save.
  station.now.minute = 31;
  station.type("<F3>y");
  EXPECT_THAT(books(), ElementsAre(IsEmpty(), IsEmpty(), IsEmpty(), IsEmpty(), SizeIs(12)));
  // The save wrote eight records, 0 to 7. The deletion adds the balance at 8 and the lines at 9 to
  // 11, and the balance shows the saved 110.00, not the 100.00 first loaded.
  EXPECT_EQ(office.dump("ARUFIX")[8], "BDN26122610:31:00101 " + balance_record("110.00"));
  EXPECT_EQ(office.dump("ARUFIX")[11], "TDN26122610:31:00101" + lines[2]);
}

TEST_F(RebalinvTest, RefusesToAddToBrowseAndToSearchInPart) {
  load_invoice();
  office.load("ARINVBAL", {"031000008"});
  start("<F7>x");
  EXPECT_EQ(text_at(5, 1, 25), "I'm sorry, partial search");
  EXPECT_EQ(text_at(4, 14, 5), "00007");
  station.type("<Esc><F4>310<F9>");
  EXPECT_TRUE(station.shows("Record not found."));
  station.type("x<F1>");
  EXPECT_EQ(text_at(6, 1, 25), "records using REBALINV.");
  station.type("x<Esc>");
  EXPECT_EQ(station.loaded(), kReceivablesMenu);
}

TEST_F(RebalinvTest, AFailedSaveOrDeleteLeavesAllAsItWasAndAsksForNoList) {
  load_invoice();
  office.damage_record("ARHIST", history[1]);
  // The invoice is not loaded again between the two, so the deletion also depends on the failed
  // save having changed nothing.
  for (const char* keys : {"<F2><Enter>110<F9>", "<F3>y"}) {
    start(keys);
    EXPECT_TRUE(station.shows("Error 54"));
    station.type("x");
    EXPECT_EQ(station.loaded(), kReceivablesMenu);
    EXPECT_THAT(office.dump("ARINVBAL"), ElementsAre(balance_record("100.00")));
    EXPECT_EQ(office.dump("ARTRANS"), lines);
    EXPECT_EQ(office.dump("ARTRSHST"), copies);
    EXPECT_THAT(office.dump("ARUFIX"), IsEmpty());
  }
}

TEST_F(RebalinvTest, DoesNotOverwriteWhatItHasNotShown) {
  load_invoice();
  const std::function<void()> changes[] = {
      [this] { office.load("ARTRANS", {"C031000007                 0.00"}); },
      [this] {
        BooksAccess other(office);
        DataFile<Arinvbal> arinvbal(other.books);
        arinvbal.open();
        ASSERT_TRUE(arinvbal.first());
        // Switching the status to and fro, instead of setting it, makes this a real change on the
        // second pass too.
        arinvbal.status = arinvbal.status == "U" ? "" : "U";
        ASSERT_EQ(arinvbal.update(), Status::kDone);
      },
  };
  for (const auto& change : changes) {
    for (const char* keys : {"<F2><Enter>110<F9>", "<F3>y"}) {
      start();
      change();
      // Taken after the other change and before the keys, so that the comparison shows only what
      // the program itself wrote.
      const std::vector<Lines> before = books();
      station.type(keys);
      EXPECT_TRUE(station.shows("Another user has changed this record")) << keys;
      station.type("x");
      EXPECT_EQ(books(), before);
    }
  }
}

TEST_F(RebalinvTest, OnlyAPlaceholderThatWasSavedWithLinesOutlivesTheRun) {
  office.load("ARTRANS", {lines[2], "C031000008                 1.00", "C031000009                 1.00"});
  // Invoice 7 is saved with its line, invoice 8 with its only line set to zero, and invoice 9 is
  // left alone.
  start("<F2><Enter>200<F9><Esc><F4>310<Enter>8<F9><F2><Enter>0<Enter>0<F9>");
  EXPECT_THAT(office.dump("ARINVBAL"), SizeIs(3));
  EXPECT_EQ(office.dump("ARUFIX").front(), audited("BF", left_aligned("031000007", 54) + "****"));

  // Another workstation's run cannot tell the save of invoice 8 from anybody else's write, so it leaves it.
  on_another_workstation("q");
  EXPECT_THAT(office.dump("ARINVBAL"), ElementsAre(balance_record("200.00"), StartsWith("031000008       0.00")));
  station.type("<Esc><Esc>");
  // The run that saved invoice 8 knows that its record began as a placeholder and has no lines
  // left, so it takes it away on leaving. The 1.00 below is the line of invoice 9, which stays
  // although its placeholder went.
  EXPECT_THAT(office.dump("ARINVBAL"), ElementsAre(balance_record("200.00")));
  EXPECT_EQ(amounts(), "200 1.00");
}

TEST_F(RebalinvTest, PAsksForTheAuditListWhichIsLoadedItselfIfTheOptionsProgramIsMissing) {
  station.missing_programs = {std::string(kOptionsProgram)};
  station.start<Rebalinv>();
  station.type("p");
  EXPECT_TRUE(station.shows("Error 53"));
  station.type("x");
  EXPECT_EQ(station.loaded(), "REBALLOG");
}

}  // namespace
}  // namespace kavlo
