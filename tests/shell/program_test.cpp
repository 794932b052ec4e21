/*
 * Tests the life of a program from the chain block it starts on to the program it hands over to,
 * including failures, waiting and the limits on open files. Questioner and Waiter are small
 * programs that a workstation runs; a test types keys or passes time, then reads the screen and
 * the block. The chain file test starts a real process instead, since it checks the exit status,
 * the file on disk and the state of the terminal. The HandleTable tests need neither and call the
 * table directly.
 */
#include "shell/program.h"

#include <sys/resource.h>

#include <algorithm>

#include "platform/files.h"
#include "tests/support/process.h"
#include "tests/support/workstation.h"

namespace kavlo {
namespace {

using testing::HasSubstr;

// Asks a question, fails if the answer is Esc, and goes to the menu either way.
class Questioner : public Program {
 public:
  using Program::Program;

 private:
  void main_line() override {
    // Comes before any drawing, so a program refused here never shows its title.
    require_receivables();
    chain().title = "A Question";
    console().clear_and_frame();
    console().print("Below the frame");
    if (console().status_message_wait("Enter or Esc?") == Key::kEsc) {
      // Printed raw, the escape byte would start a command that clears the terminal; the report
      // must show it as an arrow.
      Failure failure(Error::kFileNotFound, "LEDGER\33[2J");
      failure.request = "open";
      // The throw passes over the exit_point() call below, yet the menu is still tried once the
      // report has been dismissed.
      throw Failure(failure);
    }
    exit_point();
  }

  void exit_point() override { load_program(chain().menu); }
};

class ProgramTest : public testing::Test {
 protected:
  Office office;
  Workstation station{office};
};

TEST_F(ProgramTest, ShowsItsFrameAndHandsTheBlockOnWithTheColours) {
  station.chain.set_other("PAYROLL.STATE", "theirs");
  station.start<Questioner>();
  EXPECT_THAT(station.row(1), testing::AllOf(HasSubstr("A Question"), HasSubstr("101")));
  EXPECT_EQ(station.row(3), "Below the frame");
  // Thirteen characters centred in 80 columns leave (80 - 13) / 2, rounded down to 33 blanks, so
  // the text begins in cell 33, counted from 0.
  EXPECT_EQ(station.row(25), blanks(33) + "Enter or Esc?");
  EXPECT_EQ(station.image().cells[24][33].colors, station.settings->message);

  station.type("x<F1><Enter>");
  EXPECT_EQ(station.beeps(), 2);
  EXPECT_EQ(station.row(25), "");
  EXPECT_EQ(station.loaded(), "RCVPANEL");
  EXPECT_EQ(station.chain.other("PAYROLL.STATE"), "theirs");
  EXPECT_EQ((Colors{station.chain.input_fg, station.chain.input_bg}), station.settings->input);
}

TEST_F(ProgramTest, RefusesToStartOnABadBlock) {
  const std::pair<std::function<void()>, std::string_view> cases[] = {
      {[&] { station.chain.state = ""; }, "Error 245 "},
      {[&] { station.chain.shared_settings.resize(105); }, "Error 5 "},
      {[&] { station.chain.ar_active = 0; }, "accounts receivable is switched off"},
  };
  station.settings.reset();
  for (const auto& [spoil, report] : cases) {
    // A new block for each case keeps the damage of the one before from carrying over.
    station.chain = office.sign_on();
    spoil();
    station.start<Questioner>();
    EXPECT_TRUE(station.shows(report));
    EXPECT_FALSE(station.shows("A Question"));
    station.type(" ");
    EXPECT_EQ(station.loaded(), "RCVPANEL");
  }
}

TEST_F(ProgramTest, ReportsTheFirstErrorAndAsksAtEachFurtherOne) {
  station.missing_programs = {"RCVPANEL"};
  station.start<Questioner>();
  station.type("<Esc>");
  for (const char* text : {"Error 53 ", "was not found", "File:     LEDGER←[2J", "Request:  open"}) {
    EXPECT_TRUE(station.shows(text));
  }

  // Both keys try the menu again and meet the same error, now without the details of the first
  // report; Esc gives up.
  for (const char* key : {" ", "<Enter>"}) {
    station.type(key);
    EXPECT_THAT(station.row(24), HasSubstr("Error 53 (RCVPANEL)"));
    EXPECT_FALSE(station.shows("LEDGER"));
  }
  station.type("<Esc>");
  EXPECT_EQ(station.exit_status(), EXIT_FAILURE);
}

// Waits for a flag that another workstation would raise, and says how the wait ended.
class Waiter : public Program {
 public:
  using Program::Program;
  bool free = false;

 private:
  void main_line() override {
    console().clear_and_frame();
    // Lies on the row that the waiting message covers, to show that the row comes back.
    console().print_at(24, 1, "Beneath");
    const bool had = console().wait_for_other_workstation("the list", [this] { return free; });
    console().print_at(3, 1, had ? "Had it" : "Gave up");
    // Keeps the program running, so that the test can still read the screen.
    console().wait_key();
  }

  void exit_point() override {}
};

TEST(WaitTest, SaysWhatItWaitsForAfterAMomentAndPutsTheScreenBackHoweverItEnds) {
  const Office office;
  for (const bool esc : {false, true}) {
    SCOPED_TRACE(esc ? "Esc" : "freed");
    Workstation station(office);
    // Points to a local of the function that runs the program, so it is valid just while that
    // program is still waiting.
    Waiter* waiter = nullptr;
    station.start([&](const Platform& platform) {
      Waiter program(platform);
      waiter = &program;
      return program.run();
    });
    EXPECT_FALSE(station.shows("Another workstation"));
    station.pass_time(std::chrono::milliseconds(600));
    EXPECT_EQ(station.row(24), blanks(16) + "Another workstation is using the list; waiting.");
    EXPECT_TRUE(station.shows("<Esc>=Give up"));

    if (esc) {
      station.type("<Esc>");
    } else {
      waiter->free = true;
      station.pass_time(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(station.row(3), esc ? "Gave up" : "Had it");
    EXPECT_EQ(station.row(24), "Beneath");
    EXPECT_FALSE(station.shows("Give up"));
  }
}

// The chain file carries the settings of the whole run, other programs' variables among them. One that cannot be read
// is reported by its line and left as it is, and no program is loaded after it: not the menu, and not HUBPANEL.
TEST(ChainFileTest, OneThatCannotBeReadIsReportedByItsLineAndNeitherWrittenNorHandedOn) {
  const Office office;
  // Each script would add a line to loaded, so the absence of that file proves that neither menu
  // ran.
  for (const char* menu : {"RCVPANEL", "HUBPANEL"}) office.write_script(menu, join("echo ", menu, " >> loaded"));
  ChainBlock block = office.sign_on();
  block.set_other("PAYROLL.NOTE", "theirs");
  const Lines lines = lines_of(block.to_text());
  // The name must match a line, as the result is used as an index. It counts from 0, the report
  // from 1.
  const auto index_of = [&lines](std::string_view name) {
    return std::find_if(lines.begin(), lines.end(), [&](const auto& line) { return line.starts_with(name); }) -
           lines.begin();
  };

  const struct {
    std::string_view program;
    std::string_view name;
    std::string_view bad_value;
  } cases[] = {{"PURGLIST", "AR.ACTIVE=", "70000"},
               {"PURGLIST", "CHAIN.TITLE=", "raw \\ backslash"},
               {"TXNPATCH", "NORMAL.FG=", "x"}};
  for (const auto& [program, name, bad_value] : cases) {
    SCOPED_TRACE(name);
    Lines spoilt = lines;
    const auto bad = index_of(name);
    spoilt[bad] = join(name, bad_value);
    std::string text;
    for (const std::string& line : spoilt) text += line + '\n';
    replace_file(office.path("chain"), text, Durability::kCached);

    Process process(office, Lines{std::string(program)},
                    {{"KAVLO_CHAIN", office.path("chain")}, {"KAVLO_PROGRAMS", office.path("")}});
    EXPECT_TRUE(process.shows("Error 245"));
    EXPECT_TRUE(process.shows(join("Line ", std::to_string(bad + 1), " of the chain file")));
    process.type(" ");
    EXPECT_EQ(process.finish(), EXIT_FAILURE);
    EXPECT_EQ(read_file(office.path("chain")), text);
    EXPECT_FALSE(file_exists(office.path("loaded")));
    EXPECT_TRUE(process.terminal_restored());
  }
}

TEST(HandleTableTest, RaisesTheLimitOfOpenFilesButNeverLowersIt) {
  using enum HandleTable::Outcome;
  const auto limit = [] {
    rlimit now{};
    getrlimit(RLIMIT_NOFILE, &now);
    return now;
  };
  const rlimit original = limit();
  // The soft limit drops to 30 while the hard limit stays, so the table can raise it again without
  // privileges.
  const rlimit low{30, original.rlim_max};
  setrlimit(RLIMIT_NOFILE, &low);

  HandleTable table;
  EXPECT_EQ(table.set_handle_table(HandleTable::kRestore), kNothingToRestore);
  EXPECT_EQ(table.set_handle_table(19), kBadCount);
  EXPECT_EQ(table.set_handle_table(256), kBadCount);
  // 40 raises the limit from 30; 20 and the restore succeed too, but leave it at 40.
  for (const int count : {40, 20, HandleTable::kRestore}) {
    EXPECT_EQ(table.set_handle_table(count), kDone);
    EXPECT_EQ(limit().rlim_cur, 40);
  }
  // The limit belongs to the whole process, so later tests would inherit it.
  setrlimit(RLIMIT_NOFILE, &original);
}

TEST(HandleTableTest, RunsOutOfFileNumbers) {
  HandleTable table;
  // The argument is where the search begins, and a number handed out is taken: 254, then 255, then
  // error 246.
  EXPECT_EQ(table.free_file_number(254), 254);
  EXPECT_EQ(table.free_file_number(254), 255);
  EXPECT_EQ(error_of([&] { table.free_file_number(254); }), 246);
}

}  // namespace
}  // namespace kavlo
