/*
 * Runs Purglist on a simulated workstation and checks that removals leave ARAUDIT only after the
 * list and its distribution to accounts have been printed. A test arranges its disturbance first,
 * such as a key, a change by another user at a given poll or a failing printer, and then starts
 * the program. Afterwards it compares three things: the printed text, the records still in ARAUDIT
 * and the program loaded next. Where the program stops to wait, start returns with the message on
 * the screen, and the test goes on by typing a key or passing time.
 */
#include "programs/purglist/purglist.h"

#include <filesystem>

#include "platform/files.h"
#include "tests/support/workstation.h"

namespace kavlo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The three removals cover a client with two in a row, whose name is printed once, a client that
// is not in CLIENT, and a blank credit account, which is listed as 0.00.
class PurglistTest : public testing::Test {
 protected:
  // The body may use removals although it is declared further down, because members are
  // initialized before the body runs.
  PurglistTest() {
    office.load("CLIENT", {"0310Marlow Optics"});
    office.load("GLACCTNN", {"0100.00Cash                          N", "1200.00Receivables                   N"});
    office.load("ARAUDIT", removals);
  }

  // Client, period, date removed, amount, debit, credit, check, serial.
  const Lines removals{
      "03102611261130    1250.001200.000100.004411 00021",
      "03102612261204     -20.101200.000100.004412 00022",
      "09992612261209       0.101200.00       88   00023",
  };
  // Has to stay above station, which is constructed from it and is destroyed before it.
  Office office;
  Workstation station{office};
};

// The list adds up to 1,250.00 - 20.10 + 0.10 = 1,230.00, and the debits and credits under All
// both come to the same sum. In period 12-26 account 1200.00 gets -20.10 + 0.10 = -20.00, while
// the credits are split between 100.00 and the blank account.
TEST_F(PurglistTest, ListsTheRemovalsWithTheirDistributionAndThenEmptiesTheFile) {
  station.start<Purglist>();

  // clang-format off
  EXPECT_EQ(lines_of(office.printed()), (Lines{
      "<setup>",
      "26DEC26  10:30                                  POSTED RECEIPTS OR CREDITS REMOVED                                       Page    1",
      "TS                                                       Tidewater Studio                                                         ",
      "",
      "",
      " Check   Date                                               Acctng  Inv#           Amount     Debit    Credit ",
      " Number  Removed     Client No. and Name                    Period  Ser.#          Removed   Account   Account",
      " -----   --------    -------------------------------------  ------  -----     ------------   -------   -------",
      " 4411    11-30-26    0310  Marlow Optics                    11-26   00021         1,250.00   1200.00    100.00",
      " 4412    12-04-26                                           12-26   00022           -20.10   1200.00    100.00",
      " 88      12-09-26    0999  *** Not in file ***              12-26   00023             0.10   1200.00      0.00",
      "                                                                               ----------- ",
      "                                                                                 $1,230.00 ",
      "\f<setup>",
      "26DEC26  10:30                                  POSTED RECEIPTS OR CREDITS REMOVED                                       Page    2",
      "TS                                                       Tidewater Studio                                                         ",
      "",
      "",
      "         Acctng        G/L                                              Debit            Credit",
      "         Period        Account   Account Name                           Amount           Amount",
      "         ------        -------   -----------------------------    ------------     ------------",
      "         11-26          100.00   Cash                                     0.00         1,250.00",
      "                       1200.00   Receivables                          1,250.00             0.00",
      "                                                                 -------------    ------------- ",
      "                                                 Total                1,250.00         1,250.00",
      " ", " ", " ",
      "         12-26            0.00   *** Not in file ***                      0.00             0.10",
      "                        100.00   Cash                                     0.00           -20.10",
      "                       1200.00   Receivables                            -20.00             0.00",
      "                                                                 -------------    ------------- ",
      "                                                 Total                  -20.00           -20.00",
      " ", " ", " ",
      "         All              0.00   *** Not in file ***                      0.00             0.10",
      "                        100.00   Cash                                     0.00         1,229.90",
      "                       1200.00   Receivables                          1,230.00             0.00",
      "                                                                 -------------    ------------- ",
      "                                                 Total                1,230.00         1,230.00",
      " ", " ", " ",
      "<end>\f"}));
  // clang-format on
  EXPECT_THAT(office.dump("ARAUDIT"), IsEmpty());
  EXPECT_EQ(station.loaded(), "RCVPANEL");
  EXPECT_EQ(station.chain.report_options, "");
}

TEST_F(PurglistTest, KeepsWhatAnotherWorkstationAddsBehindTheListing) {
  // Client 0100 sorts before 0310, so at the second poll the listing is already past its place.
  // The record is not printed and has to survive, which it would not if the file were simply
  // emptied.
  const std::string latecomer = "01002612261226       5.001200.000100.007001 00024";
  station.at_poll(2, [&] { office.load("ARAUDIT", {latecomer}); });
  station.chain.report_options = "S";
  station.start<Purglist>();

  EXPECT_THAT(office.report_file(), Not(HasSubstr("00024")));
  EXPECT_THAT(office.dump("ARAUDIT"), ElementsAre(latecomer));
  EXPECT_EQ(station.loaded(), "VQSDISPL");
}

TEST_F(PurglistTest, WaitsWhileAnotherWorkstationHasTheListAndLeavesOnEscWithNothingRemoved) {
  // Esc has to come first: it leaves the removals and the printer output untouched for the second
  // pass, which empties the file.
  for (const bool esc : {true, false}) {
    SCOPED_TRACE(esc ? "Esc" : "freed");
    Descriptor theirs = Descriptor::open_own(office.books_path("PURGLIST.LOCK"), Writing::kInPlace);
    ASSERT_TRUE(take_alone(theirs));
    station.start<Purglist>();
    station.pass_time(std::chrono::milliseconds(600));
    EXPECT_EQ(station.row(24), blanks(8) + "Another workstation is using the removed receipts list; waiting.");
    EXPECT_EQ(office.printed(), "");

    if (esc) {
      station.type("<Esc>");
      EXPECT_EQ(office.dump("ARAUDIT"), removals);
      EXPECT_EQ(station.loaded(), "VQSROPTS");
      EXPECT_EQ(station.chain.report_options, "P001");
    } else {
      // Closing the file gives up the lock, and the waiting program goes on by itself within the
      // next 100 milliseconds, without a key.
      theirs.close();
      station.pass_time(std::chrono::milliseconds(100));
      EXPECT_THAT(office.printed(), HasSubstr("$1,230.00"));
      EXPECT_THAT(office.dump("ARAUDIT"), IsEmpty());
      EXPECT_EQ(station.loaded(), "RCVPANEL");
    }
  }
}

TEST_F(PurglistTest, SaysSoAndKeepsWhatAnotherWorkstationChangesOrRemovesBehindTheListing) {
  // The second removal with another serial number and nothing else changed. That is enough for the
  // program to leave it alone.
  const std::string changed = "03102612261204     -20.101200.000100.004412 00099";
  // By the third poll the first two removals have been listed. The other user deletes one and
  // changes the other, which makes the 2 of the message; the third is unchanged and is taken off
  // as usual.
  station.at_poll(3, [&] {
    BooksAccess there(office);
    DataFile<Araudit> theirs(there.books);
    theirs.open();
    ASSERT_TRUE(theirs.start());
    ASSERT_EQ(theirs.remove(), Status::kDone);
    ASSERT_TRUE(theirs.next());
    theirs.serial = "00099";
    ASSERT_EQ(theirs.update(), Status::kDone);
  });
  station.start<Purglist>();

  EXPECT_THAT(office.printed(), HasSubstr("12-04-26                                           12-26   00022"));
  EXPECT_EQ(station.row(25), blanks(3) + "Receipts listed that had changed meanwhile, and were left as they were: 2");
  EXPECT_EQ(office.dump("ARAUDIT"), Lines{changed});
  station.type("<Enter>");
  EXPECT_EQ(station.loaded(), "RCVPANEL");
}

TEST_F(PurglistTest, KeepsTheRemovalsAfterEscInTheSummary) {
  // Period 11-26 has two lines in the summary, so the fourth poll there comes at the second line
  // of 12-26. Only the 0.10 of the first line is in the total; the -20.10 is not.
  station.type_at_poll(3 + 4, "<Esc>");  // three removals, then the second line of the second period
  station.start<Purglist>();

  EXPECT_THAT(office.printed(), EndsWith("Total                    0.00             0.10\n \n \n \n"
                                         "*****  PRINTING TERMINATED BY THE OPERATOR *****<end>\f\n"));
  EXPECT_EQ(office.dump("ARAUDIT"), removals);
  EXPECT_EQ(station.loaded(), "VQSROPTS");
}

// Giving up on the printer leads to RCVPANEL, unlike Esc during the list, which leads back to
// VQSROPTS. The removals stay in both cases.
TEST_F(PurglistTest, KeepsTheRemovalsWhenThePrinterFails) {
  station.break_printer(1500);
  station.start<Purglist>();
  EXPECT_TRUE(station.shows("Check the printer."));
  station.type("<Esc>");

  EXPECT_EQ(office.dump("ARAUDIT"), removals);
  EXPECT_EQ(station.loaded(), "RCVPANEL");
}

TEST_F(PurglistTest, KeepsTheRemovalsAndTheJobWhenTheSpoolerIsGivenUpOn) {
  station.settings->net_mode = 1;
  PrintCapture(station.chain).lpt_capture(PrintCapture::Switch::kStart);
  // The script runs for a minute, far longer than the 300 milliseconds of patience set below, so
  // the wait is sure to end first.
  station.installation.spooler = office.write_script("spooler", "sleep 60");
  station.printer_patience = std::chrono::milliseconds(300);
  station.start<Purglist>();
  EXPECT_TRUE(station.shows("Check the printer."));
  station.type("<Esc>");

  EXPECT_EQ(office.dump("ARAUDIT"), removals);
  EXPECT_EQ(station.loaded(), "RCVPANEL");
  int jobs = 0;
  // The job stays in the books under a name that starts with SPOOL., with the list in it, so the
  // print is not lost although the program gave up waiting.
  for (const auto& file : std::filesystem::directory_iterator(office.books_path())) {
    if (file.path().filename().string().starts_with("SPOOL.")) {
      ++jobs;
      EXPECT_THAT(read_file(file.path()).value(), HasSubstr("4412"));
    }
  }
  EXPECT_EQ(jobs, 1);
}

TEST_F(PurglistTest, DistributesADamagedPeriodOfCode255OnceUnderAllPeriods) {
  // The literal is split after the last \xFF because a hexadecimal escape takes in all the
  // hexadecimal digits that follow, and the date begins with some.
  const std::string damaged =
      "0310\xFF\xFF\xFF\xFF"
      "261130    1250.001200.000100.004411 00021";
  // Counted twice, the damaged record would give 2,502.00 in the first case and 2,500.00 in the
  // second.
  const std::pair<Lines, std::string> cases[] = {
      {{damaged, "03102612261204       2.001200.000100.004412 00023"}, "1,252.00"},
      {{damaged}, "1,250.00"},
  };
  for (const auto& [records, total] : cases) {
    // load adds to what a file holds, so the fixture's three removals have to go first.
    office.remove_file("ARAUDIT");
    office.load("ARAUDIT", records);
    station.start<Purglist>();
    EXPECT_THAT(office.printed(), HasSubstr("         All            100.00   Cash"));
    EXPECT_THAT(office.printed(),
                EndsWith(join("Total", right_aligned(total, 24), right_aligned(total, 17), "\n \n \n \n<end>\f\n")));
  }
}

TEST_F(PurglistTest, StopsAtASumTooLongForTheWorkFileButPrintsWhatCameBefore) {
  // Client 1000 sorts last, so the other three are listed before it. Together with their 1,230.00,
  // the debits of account 1200.00 would come to 100,001,229.99, one digit more than the amount
  // itself has.
  office.load("ARAUDIT", {"1000261226121099999999.991200.000100.00"});
  station.start<Purglist>();
  EXPECT_TRUE(station.shows("Error 6 "));
  station.type(" ");

  // The last line printed is that of the third removal: the error comes before the line of the
  // fourth.
  EXPECT_THAT(office.printed(), EndsWith("00023             0.10   1200.00      0.00\n"));
  // The fixture's three and the one added here: nothing is taken off after the error.
  EXPECT_EQ(office.dump("ARAUDIT").size(), 4);
}

}  // namespace
}  // namespace kavlo
