/*
 * Runs the Notices program on prepared books and plays the operator: a test changes the fixture's
 * records, starts a run, types keys, and then looks at the printout, the mark in ARSTATM and the
 * program loaded next. A run takes its date from the report options or, through `start_prompted`,
 * asks for the client to begin with. `start` stores the records anew, so a later change to `run`
 * reaches the file through `store`.
 */
#include <filesystem>

#include "platform/files.h"
#include "tests/programs/notices/statement_books.h"

namespace kavlo {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

constexpr std::string_view kQuestion = "Press Return if printing was successful or <Esc> if it was NOT successful.";

class NoticesTest : public StatementBooks {
 protected:
  // One charge of 100.00 and its balance record, which agree with the balance of the statement.
  NoticesTest() { add_statement("0310", {{}, {.type = 'Y'}}, "100.00"); }

  void start_prompted(std::string_view answer = "", std::string_view destination = "P") {
    station.chain.parameter = "R";
    station.chain.report_options = destination;
    start();
    // The answer may hold an <Enter> of its own, and so answer the prompt twice.
    station.type(join(answer, "<Enter>"));
  }

  // Looks at the stored record, since `run.printed` in the fixture stays as the test set it.
  [[nodiscard]] bool is_marked() const { return office.dump("ARSTATM").at(0).ends_with('Y'); }

  // The numbers of the clients who got a statement.
  [[nodiscard]] std::string clients() const {
    std::string numbers;
    for (const std::string& line : lines_of(printed())) {
      // In "# 400-0310 " the number starts six characters after the '#', past the executive and
      // the hyphen. The fifth character taken is the blank that separates the numbers. A statement
      // of two pages would be told twice, as its heading is repeated.
      if (const std::size_t code = line.find("# "); code != std::string::npos) numbers += line.substr(code + 6, 5);
    }
    return numbers;
  }

  // Sees the error, and that the program then goes back to the menu without a question.
  void expect_error(int number, std::string_view text) {
    // The blank after the number keeps Error 53 from passing for Error 5.
    EXPECT_TRUE(station.shows(join("Error ", std::to_string(number), ' ')));
    EXPECT_TRUE(station.shows(text));
    station.type(" ");
    EXPECT_EQ(station.loaded(), "RCVPANEL");
    EXPECT_EQ(station.chain.report_options, "");
  }
};

TEST_F(NoticesTest, MarksTheRunOnlyWhenTheOperatorConfirmsWhatHasBeenPrinted) {
  start();
  station.type("<Esc>");
  EXPECT_FALSE(is_marked());

  // The S lands in column 30, behind the date, and does not send this run to the screen: the
  // statement is still printed.
  station.chain.report_options = left_aligned("123126", 29) + 'S';
  start();
  EXPECT_THAT(station.row(13), HasSubstr(kQuestion));
  EXPECT_THAT(printed(), EndsWith("0.00\n\f\n"));
  station.type("y");
  EXPECT_FALSE(is_marked());
  station.type("<Enter>");
  EXPECT_TRUE(is_marked());
  EXPECT_EQ(station.loaded(), "RCVPANEL");
  EXPECT_EQ(station.chain.state, "2");
  EXPECT_EQ(station.chain.report_options, "");
}

TEST_F(NoticesTest, AsksAboutAMarkedRunOnlyInTheParameterRun) {
  run.printed = "Y";
  start();
  EXPECT_TRUE(station.shows(kQuestion));

  start_prompted();
  EXPECT_EQ(clients(), "0310 ");
  EXPECT_EQ(station.loaded(), "RCVPANEL");
}

TEST_F(NoticesTest, StartsAtTheClientAskedForAndPassesOverThoseWithoutAnExecutive) {
  add_client("0400", "Unassigned", {"", "", ""}, "");
  for (const char* client : {"0400", "0500", "K100"}) add_statement(client, {{}}, "100.00");

  // The answer is filled up with zeros, so 310 means 0310, and it need not name a client: 311
  // starts at 0500. The answer 00310 is refused with the one beep counted below, and 501 is then
  // taken.
  const std::pair<std::string, std::string> cases[] = {
      {"", "0310 0500 K100 "},      {"310", "0310 0500 K100 "}, {"311", "0500 K100 "}, {"k", "K100 "}, {"K101", ""},
      {"00310<Enter>501", "K100 "},
  };
  for (const auto& [answer, expected] : cases) {
    // The question stays unanswered, so the run remains unmarked and the next case is asked it
    // again.
    start_prompted(answer);
    EXPECT_EQ(clients(), expected) << answer;
    EXPECT_TRUE(station.shows(kQuestion)) << answer;
  }
  EXPECT_EQ(station.beeps(), 1);
}

TEST_F(NoticesTest, ShowsAPromptedRunOnTheScreenWithoutMarkingIt) {
  start_prompted("", "S");
  // Both dates fit a cut seven characters after the comma: 12 + 7 = 19 characters leave "December
  // 31, 2026 n", and without a comma 0 + 7 leave "31 Dec ".
  EXPECT_THAT(office.report_file(), HasSubstr(" December 31, 2026 n\n"));
  EXPECT_FALSE(is_marked());
  EXPECT_EQ(station.loaded(), "VQSDISPL");
  EXPECT_EQ(station.chain.next, "RCVPANEL");
  EXPECT_EQ(station.chain.report_options, "S");

  run.date_text = "31 Dec 2026";
  start_prompted("", "S");
  EXPECT_THAT(office.report_file(), HasSubstr(" 31 Dec \n"));
}

TEST_F(NoticesTest, BreaksOffAtEscAndLeavesTheRunUnmarked) {
  // A second statement, to show that nothing follows the break.
  add_statement("0500", {}, "0");
  station.type_at_poll(4, "<Esc>");  // before the run, before the statement, below its heading, below the first item
  start();

  EXPECT_THAT(printed(), EndsWith(" 100.00 \n*****  PRINTING TERMINATED BY THE OPERATOR *****\f\n"));
  EXPECT_EQ(clients(), "0310 ");
  EXPECT_FALSE(is_marked());
  EXPECT_EQ(station.loaded(), "RCVPANEL");
}

TEST_F(NoticesTest, DoesNotMarkARunThatWasPreparedMeanwhile) {
  start();
  // Changes the stored run while the question is still open.
  run.statement_date = "270131";
  store(run);
  station.type("<Enter>");
  expect_error(90, "has changed");
  EXPECT_FALSE(is_marked());

  start_prompted();
  office.remove_file("ARSTATM");
  station.type("<Enter>");
  expect_error(90, "ARSTATM");
}

TEST_F(NoticesTest, RefusesAnotherFileCopiedOverTheStatementFile) {
  office.load("ARINVBAL", {"031024092"});
  office.copy_file("ARINVBAL", "ARSTPTR");
  // K101 starts beyond client 0310, and the file is refused even so.
  start_prompted("K101");
  expect_error(54, "ARSTPTR");
  EXPECT_EQ(printed(), "");
  EXPECT_FALSE(is_marked());
}

TEST_F(NoticesTest, SaysSoWhenTheMarkCannotBeWritten) {
  // Has to come before the link, because `start` itself writes ARSTATM.
  start();
  // The file can still be read, but the journal of a rewrite has nowhere to go.
  std::filesystem::create_symlink("no/such/folder", office.books_path("ARSTATM.DAT-journal"));
  station.type("<Enter>");
  expect_error(90, "is not marked as printed");
  EXPECT_FALSE(is_marked());
}

TEST_F(NoticesTest, AcceptsThatSomebodyElseHasMarkedTheSameRun) {
  start();
  // Here the mark alone differs from the run that was printed, which does not count as a changed
  // run.
  run.printed = "Y";
  store(run);
  station.type("<Enter>");
  EXPECT_EQ(station.loaded(), "RCVPANEL");
}

TEST_F(NoticesTest, NeitherRetriesNorAsksWhenThePrinterFails) {
  station.break_printer(100);
  start();
  EXPECT_EQ(station.row(3), "printing      27            ctl = 1");
  expect_error(27, "out of paper");
  EXPECT_FALSE(is_marked());
}

TEST_F(NoticesTest, SendsTheCapturedStatementsToTheQueueBeforeItAsks) {
  station.settings->net_mode = 1;
  station.installation.spooler = office.write_script("spool", "touch " + office.path("spooled"));
  PrintCapture(station.chain).lpt_capture(PrintCapture::Switch::kStart);
  start();
  // Checked before the answer is typed: the job is out while the question still stands.
  EXPECT_TRUE(file_exists(office.path("spooled")));
  station.type("<Enter>");
  EXPECT_TRUE(PrintCapture(station.chain).is_on());
}

// The error report has room for the end of the spooler's last line and the whole name of the job kept in the books.
TEST_F(NoticesTest, NamesTheSpoolersReasonAndTheKeptJobWhenTheSpoolerRefuses) {
  station.settings->net_mode = 1;
  station.installation.spooler = office.write_script("spool", "printf '%0300d the queue is full\\n' 0 >&2; exit 1");
  PrintCapture(station.chain).lpt_capture(PrintCapture::Switch::kStart);
  start();
  EXPECT_TRUE(station.shows("the queue is"));
  expect_error(25, "full; kept as SPOOL.101.");
  EXPECT_FALSE(is_marked());
}

TEST_F(NoticesTest, SaysSoWhenNoRunIsPreparedAndStillWritesTheRunFile) {
  office.add(layout);
  replace_file(office.books_path("101.101"), "first record....second", Durability::kCached);
  // Not the fixture's `start`, which would store a run record.
  station.start<Notices>();
  EXPECT_THAT(station.row(12), HasSubstr("There are no statements to print. Press Esc."));
  station.type("x");

  EXPECT_EQ(printed(), "");
  // The first sixteen characters become blanks, and the rest of the file is kept.
  EXPECT_EQ(read_file(office.books_path("101.101")), blanks(16) + "second");
  EXPECT_EQ(station.loaded(), "RCVPANEL");
}

TEST_F(NoticesTest, NeitherWritesNorCopiesARunFileThroughALink) {
  const std::string elsewhere = office.path("private");
  replace_file(elsewhere, "first record....second", Durability::kCached);
  std::filesystem::create_symlink(elsewhere, office.books_path("101.101"));
  start();
  expect_error(70, "symbolic link");
  EXPECT_EQ(read_file(elsewhere), "first record....second");
  EXPECT_TRUE(std::filesystem::is_symlink(office.books_path("101.101")));
  EXPECT_EQ(printed(), "");
}

TEST_F(NoticesTest, RefusesADateThatIsNone) {
  for (const char* options : {"133126", "003126", ""}) {
    station.chain.report_options = options;
    start();
    expect_error(5, "no month");
  }
  run.statement_date = "";
  start_prompted();
  expect_error(99, "no date");
  // Takes the whole printout, as `printed` covers no more than the last start.
  EXPECT_EQ(office.printed(), "");
}

TEST_F(NoticesTest, NeedsItsLayoutAndItsPrintFile) {
  station.start<Notices>();
  expect_error(248, "ARCTL");
  // ARCTL is still gone in the second pass, yet the error names ARSTPTR, so the print file is
  // missed first.
  for (const std::string_view file : {"ARCTL", "ARSTPTR"}) {
    office.remove_file(file);
    station.chain.report_options = "123126";
    station.start<Notices>();
    expect_error(53, file);
  }
}

TEST_F(NoticesTest, StopsAtAStatementWithoutItsClosingRecord) {
  add_client("0400", "Unassigned", {"", "", ""}, "");
  // Client 0400 has no executive and would be passed over, but its missing end is noticed too.
  for (const char* opening : {" 0310", " 0400"}) {
    // `load` adds to a file, so the fixture's statement has to go first.
    office.remove_file("ARSTPTR");
    office.load("ARSTPTR", {opening, " O00100261215C"});
    start_prompted();
    expect_error(90, "no closing record");
  }
}

TEST_F(NoticesTest, KeepsTheOperatorCodeFromSteeringThePathAndFallsBackOnTheReceivablesMenu) {
  station.settings->oper_code = "../";
  station.chain.menu = "GONE";
  station.missing_programs = {"GONE"};
  start();
  EXPECT_TRUE(station.shows("Error 64"));
  station.type("  ");
  EXPECT_EQ(station.loaded(), "RCVPANEL");
}

}  // namespace
}  // namespace kavlo
