/*
 * Runs the audit list of invoice changes at a simulated workstation and checks the paper, the
 * screen, the marks in ARUFIX and the program loaded next. Records built by `balance` and
 * `transaction` are loaded, Reballog is started, and control comes back to the test when the
 * program waits for a key or has ended. A Y at the question turns the marks of the listed records
 * from N to Y, which `marks()` makes visible. The station's chain block carries parameter and
 * options over from one start to the next within a test.
 */
#include "programs/reballog/reballog.h"

#include "platform/files.h"
#include "tests/support/paper.h"
#include "tests/support/workstation.h"

namespace kavlo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// `head` is kind, action and printed mark; `minute` puts the changes in order.
std::string audit_record(std::string_view head, int minute, std::string_view image) {
  // The fixed text is the date 261224, the hour, the seconds and operator 104: head "BFN" and
  // minute 2 give "BFN26122409:02:30104", printed as 12-24-26 09:02 BY 104. The mark must stay the
  // third character, because `marks()` reads it there.
  return join(head, "26122409:", two_digits(minute), ":30104", image);
}

std::string balance(std::string_view action_and_mark, int minute, std::string_view invoice = "70001") {
  Arinvbal image(join("0310", invoice, "    1250.00"));
  image.fin_charge_amount = "1.5";
  return audit_record(join('B', action_and_mark), minute, join(' ', image.record()));
}

std::string transaction(std::string_view action_and_mark, int minute, char type = 'C', char source = 'P') {
  // After the type come client, invoice, period 2611, date 261130, amount, debit, credit, check
  // 4411 and serial 00021, then source and description. They stand in fixed columns, so a change
  // in the length of one shifts all that follow.
  return audit_record(join('T', action_and_mark), minute,
                      join(type, "0310700012611261130   -1250.001200.000400.004411 00021", source,
                           "Spring catalogue, photography and retouching"));
}

class ReballogTest : public testing::Test {
 protected:
  // The printed marks, in the order of the file.
  [[nodiscard]] std::string marks() const {
    std::string letters;
    for (const std::string& record : office.dump("ARUFIX")) letters += record.at(2);
    return letters;
  }

  Office office;
  Workstation station{office};
};

TEST_F(ReballogTest, PrintsTheUnmarkedChangesAndMarksThemWhenConfirmed) {
  // The first record is already marked and must stay off the paper. The F and N records of minute
  // 2 are the two sides of one change, printed as CHANGED FROM and TO. The question marks show
  // that an unknown action, type or source is printed as such and does not stop the list.
  office.load("ARUFIX",
              {balance("DY", 1, "69999"), transaction("FN", 2), balance("FN", 2), transaction("NN", 2, 'X', 'U'),
               transaction("NN", 2, '?', ' '), balance("NN", 2), balance("?N", 3, "70002")});
  station.chain.report_options = "S";
  station.start<Reballog>();

  // clang-format off
  EXPECT_EQ(lines_of(office.printed()), (Lines{
      "<setup>",
      "26DEC26  10:30                                      DATA ENTRY VERIFICATION LIST                              Oper 101     Page    1",
      "TS                                                        Tidewater Studio                                                          ",
      "",
      "    TYPE          SOURCE     SER #  CHK #  TRN DATE  PERIOD  DEBIT #   CRED #  Description                             Trans Amt",
      "-------------  ------------- -----  -----  --------  ------  -------  -------  ------------------------------------   -----------",
      "", "",
      "CHANGED FROM   CLIENT : 0310  INVOICE : 70001                                  CHANGED ON 12-24-26 09:02 BY 104 ",
      "",
      "Charge         Prod. Billing 00021  4411   11-30-26  26-11   1200.00  0400.00  Spring catalogue, photography and re      -1250.00",
      "                                                                                                                      ===========",
      "                                                                                                     Finance Charge  1.5         ",
      "                                                                                                     Invoice Balance     1250.00 ",
      "",
      "TO             CLIENT : 0310  INVOICE : 70001                                                                   ",
      "",
      "Rev. Unposted  Unap. Ovrpymt 00021  4411   11-30-26  26-11   1200.00  0400.00  Spring catalogue, photography and re      -1250.00",
      "Unknown        Unknown       00021  4411   11-30-26  26-11   1200.00  0400.00  Spring catalogue, photography and re      -1250.00",
      "                                                                                                                      ===========",
      "                                                                                                     Finance Charge  1.5         ",
      "                                                                                                     Invoice Balance     1250.00 ",
      "",
      "UNKNOWN        CLIENT : 0310  INVOICE : 70002                                  UNKNOWN ON 12-24-26 09:03 BY 104 ",
      "",
      "                                                                                                                      ===========",
      "                                                                                                     Finance Charge  1.5         ",
      "                                                                                                     Invoice Balance     1250.00 ",
      "",
      "<end>\f"}));
  // clang-format on
  EXPECT_THAT(station.screen(), StartsWith(R"(


     ┌─────────────────────────────────────────────────────┐
     │         AR INVOICE BALANCING AUDIT REPORT           │
     │                                                     │
     │  This report is your only trail to identify the     │
     │  changes you have just made to your invoices.       │
     │  You must verify now that this report printed       │
     │  correctly by pressing the Y key.  Any other key    │
     │  selection will start the report over.              │
     │                                                     │
     │  Once you've verified that this report printed,     │
     │  correctly, I will mark the audit records so they   │
     │  will not print again.                              │
     │                                                     │
     │                                                     │
     │     Press a Y if this report printed correctly.     │
     └─────────────────────────────────────────────────────┘
)"));
  EXPECT_EQ(marks(), "YNNNNNN");

  station.type("y");
  EXPECT_EQ(marks(), "YYYYYYY");
  EXPECT_EQ(station.loaded(), "RCVPANEL");
  EXPECT_EQ(station.chain.report_options, "");
}

TEST_F(ReballogTest, EveryOtherAnswerMarksNothing) {
  office.load("ARUFIX", {balance("DY", 1, "69999"), balance("DN", 2)});
  // The case with A has to stay last: the start after the loop sets neither parameter nor options
  // and takes over what this answer left in the chain. With that A the list takes in the marked
  // record 69999 as well.
  const std::pair<std::string, Lines> cases[] = {
      // The program loaded, and the parameter and options that it is given.
      {"q", {"RCVPANEL", "", ""}},
      {"<Esc>", {"VQSROPTS", "", "P"}},
      {"<PgDn>", {"VQSROPTS", "", "P"}},  // its scan code is that of a Q
      {"a", {"VQSROPTS", "A", "P"}},
  };
  for (const auto& [key, expected] : cases) {
    station.chain.report_options = "P";
    station.start<Reballog>();
    station.type(key);
    EXPECT_EQ((Lines{station.loaded(), station.chain.parameter, station.chain.report_options}), expected) << key;
  }
  EXPECT_EQ(marks(), "YN");

  EXPECT_THAT(office.printed(), Not(HasSubstr("69999")));
  station.start<Reballog>();
  EXPECT_THAT(office.printed(), HasSubstr("69999"));
}

TEST_F(ReballogTest, MarksNeitherWhatLiesBehindAnEscNorWhatWasAddedSince) {
  office.load("ARUFIX", {balance("DN", 2), balance("DN", 4), balance("DN", 6, "70003")});
  // The record added at the second poll is of minute 1 and so sorts ahead of what was already
  // listed. Esc at the next poll stops the list before minute 6.
  station.at_poll(2, [this] { office.load("ARUFIX", {balance("DN", 1)}); });
  station.type_at_poll(3, "<Esc>");
  station.start<Reballog>();
  EXPECT_THAT(office.printed(), Not(HasSubstr("70003")));
  EXPECT_THAT(office.printed(), EndsWith(join("1250.00 \n\n", kTerminatedMessage, "<end>\f\n")));

  // This one has the same time as a listed record and is added while the question stands. In file
  // order the minutes are now 1, 2, 2, 4 and 6, and NYNYN shows that marking goes by the records
  // on the paper and not by a range of times.
  office.load("ARUFIX", {balance("DN", 2)});
  station.type("Y");
  EXPECT_EQ(marks(), "NYNYN");
  EXPECT_EQ(station.loaded(), "VQSROPTS");
}

TEST_F(ReballogTest, MarksARecordThatAnotherWorkstationChangedAndSaysSoOfThoseRemovedOrMarked) {
  office.load("ARUFIX", {balance("DN", 1), balance("DN", 2), balance("DN", 3), balance("DN", 4)});
  station.start<Reballog>();

  BooksAccess there(office);
  DataFile<Arufix> theirs(there.books);
  theirs.open();
  ASSERT_TRUE(theirs.first());
  ASSERT_EQ(theirs.remove(), Status::kDone);
  ASSERT_TRUE(theirs.next());
  // The image alone changes, so the record is still unmarked and has to be marked. The 7.00 must
  // survive that, which it would not if the program wrote back the copy it had read for the list.
  theirs.balance_image = "031070001       7.00";
  ASSERT_EQ(theirs.update(), Status::kDone);
  ASSERT_TRUE(theirs.next());
  theirs.printed = "Y";
  ASSERT_EQ(theirs.update(), Status::kDone);

  station.type("Y");
  EXPECT_EQ(marks(), "YYY");
  EXPECT_THAT(office.dump("ARUFIX").front(), EndsWith(" 7.00"));
  // Two of the four listed records count, the one removed and the one already marked; the changed
  // one does not.
  EXPECT_EQ(station.row(25), blanks(5) + "Listed records that another workstation removed or marked meanwhile: 2");
  station.type("<Enter>");
  EXPECT_EQ(station.loaded(), "RCVPANEL");
}

TEST_F(ReballogTest, WaitsWhileAnotherWorkstationHasTheListAndLeavesOnEscWithNothingMarked) {
  office.load("ARUFIX", {balance("DN", 1)});
  // Esc comes first because its round must leave the paper empty and the record unmarked, for the
  // second round to list and mark.
  for (const bool esc : {true, false}) {
    SCOPED_TRACE(esc ? "Esc" : "freed");
    Descriptor theirs = Descriptor::open_own(office.books_path("REBALLOG.LOCK"), Writing::kInPlace);
    ASSERT_TRUE(take_alone(theirs));
    station.chain.report_options = "P";
    station.start<Reballog>();
    station.pass_time(std::chrono::milliseconds(600));
    EXPECT_EQ(station.row(24), blanks(8) + "Another workstation is using the balancing audit list; waiting.");

    if (esc) {
      station.type("<Esc>");
      EXPECT_EQ(office.printed(), "");
      EXPECT_EQ((Lines{station.loaded(), station.chain.report_options}), (Lines{"VQSROPTS", "P"}));
    } else {
      theirs.close();
      station.pass_time(std::chrono::milliseconds(100));
      station.type("Y");
      EXPECT_THAT(office.printed(), HasSubstr("INVOICE : 70001"));
      EXPECT_EQ(station.loaded(), "RCVPANEL");
    }
  }
  EXPECT_EQ(marks(), "Y");
}

TEST_F(ReballogTest, AsksNothingAndMarksNothingWhenThePrinterFails) {
  office.load("ARUFIX", {balance("DN", 1), balance("DN", 2, "70002")});
  station.break_printer(900);
  station.start<Reballog>();
  EXPECT_EQ(station.row(12), blanks(26) + "Working on  0310-70002  Record     1");
  // The Y answers the printer's message and not the question, so it must mark nothing; Esc then
  // gives up printing.
  station.type("Y<Esc>");

  EXPECT_EQ(marks(), "NN");
  EXPECT_EQ(station.loaded(), "RCVPANEL");
}

TEST_F(ReballogTest, AdvisesCallingSupportAfterMoreThan250Records) {
  office.load("ARUFIX", Lines(250, transaction("DN", 1)));
  station.start<Reballog>();
  station.type("Y");
  EXPECT_EQ(station.loaded(), "RCVPANEL");

  // The second run lists a single record, yet the file then holds 251, so the advice goes by the
  // records in the file and not by those listed.
  office.load("ARUFIX", {transaction("DN", 2)});
  station.start<Reballog>();
  station.type("Y");
  EXPECT_EQ(station.row(13), "     │     Press any key to continue..                     │");
  EXPECT_EQ(marks(), std::string(251, 'Y'));
  station.type(" ");
  EXPECT_EQ(station.loaded(), "RCVPANEL");
}

TEST_F(ReballogTest, MarksMoreRecordsThanOneTransactionTakes) {
  office.load("ARUFIX", Lines(10'001, transaction("DN", 1)));
  station.start<Reballog>();
  station.type("Y ");
  EXPECT_EQ(marks().find_first_not_of('Y'), std::string::npos);
}

TEST_F(ReballogTest, RepeatsTheInvoiceLineOfTheBlockThatGoesOnOnANewPage) {
  office.load("ARUFIX", {balance("FN", 1), balance("DN", 2, "70002")});
  // The first page takes the invoice line, a blank line and 50 transactions. The second takes
  // three transactions fewer, and the totals with the blank line after them need four lines, so
  // they move together to the third page under a repeated invoice line.
  office.load("ARUFIX", Lines(50 + 47, transaction("FN", 1)));
  station.start<Reballog>();

  // The eight lines left out are the heading, from the setup line to the two blank lines below the
  // column titles. The third page keeps six lines for the end of the first block, six for invoice
  // 70002 and the end line.
  const std::vector<Lines> pages = pages_of(office.printed(), 8);
  ASSERT_THAT(pages, ElementsAre(SizeIs(2 + 50), SizeIs(2 + 47), SizeIs(6 + 6 + 1)));
  EXPECT_EQ(pages[1].front(), pages[0].front());
  EXPECT_EQ(pages[2].front(), pages[0].front());
}

TEST_F(ReballogTest, SendsTheListToItsQueueBeforeAskingEvenWithoutAnAuditFile) {
  station.settings->net_mode = 1;
  station.installation.spooler = office.write_script("spooler", "cat > " + office.path("printer"));
  station.chain.report_options = "1003               Y002";
  PrintCapture capture(station.chain);
  capture.lpt_capture(PrintCapture::Switch::kStart);
  station.start<Reballog>();
  EXPECT_THAT(pages_of(office.printed(), 8), ElementsAre(ElementsAre("<end>")));

  station.type("Y");
  EXPECT_EQ(station.loaded(), "RCVPANEL");
  EXPECT_TRUE(capture.is_on());
  // The options asked for three copies, but the capture that is on again for queue back is set to
  // a single copy.
  EXPECT_THAT(capture.ticket({"front", "back"}), testing::FieldsAre("back", 1, 0, ""));
  EXPECT_FALSE(office.has_file("ARUFIX"));
}

}  // namespace
}  // namespace kavlo
