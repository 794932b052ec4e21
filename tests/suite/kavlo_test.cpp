/*
 * Runs the kavlo program as a process on an emulated terminal and looks at what it leaves behind:
 * its exit status, the screen, the terminal modes and the folder named by TMPDIR. The fixture
 * creates that folder inside the office, so a chain file left over shows as a folder that is not
 * empty. Where a test needs a menu that ends at once, it writes a script named HUBPANEL and points
 * KAVLO_PROGRAMS at it. Two helpers read /proc to find the program that kavlo runs and to see
 * whether it is stopped.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/process.h"

namespace kavlo {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kAlternateScreen = ConsoleEmulator::kAlternateScreen;
constexpr int kKeypadMode = 1;
constexpr int kCursorShown = 25;

// What kavlo runs: the menu, or whatever the menu handed over to, in the same process.
pid_t running_program(const Process& kavlo) {
  // Stays 0 if no child can be read. A signal sent to process 0 would reach the test's own process
  // group, so the caller first waits for a screen that shows the program running.
  pid_t program = 0;
  std::ifstream(join("/proc/", std::to_string(kavlo.pid()), "/task/", std::to_string(kavlo.pid()), "/children")) >>
      program;
  return program;
}

bool stopped(pid_t process) {
  std::string status;
  std::getline(std::ifstream(join("/proc/", std::to_string(process), "/stat")), status);
  // In /proc/PID/stat the state letter follows the program's name, which is in parentheses. T is a
  // process stopped by a signal.
  return status.find(") T ") != std::string::npos;
}

class KavloTest : public testing::Test {
 protected:
  KavloTest() { std::filesystem::create_directory(temporary); }

  // The order of these members matters: temporary is built from office, and environment from
  // temporary.
  Office office;
  const std::string temporary = office.path("tmp");
  const Environment environment{{"TMPDIR", temporary}};
};

TEST_F(KavloTest, HandsTheMenuItsBlockInAPrivateFileAndPassesOnItsStatus) {
  // The script copies the chain file, because kavlo removes the original before the test can read
  // it. It then prints the mode of the folder around the file, which must be 700, and ends with a
  // status that kavlo has to pass on.
  office.write_script("HUBPANEL", R"(cp "$KAVLO_CHAIN" handed; stat -c %a "${KAVLO_CHAIN%/*}"; exit 7)");
  Process kavlo(office,
                {"kavlo", "--operator", "999", "--books=books", "--operator", "ab1", "--company=Caf\\x82 Lumen",
                 "--day-first", "--network", "--page-setup", "\\x0F", "--report-end=a=b"},
                {{"TMPDIR", temporary}, {"KAVLO_PROGRAMS", office.path("")}});

  EXPECT_EQ(kavlo.finish(), 7);
  EXPECT_THAT(kavlo.screen(), testing::StartsWith("700\n"));
  const ChainBlock block = ChainBlock::read(office.path("handed"));
  const SharedSettings settings = SharedSettings::unpack(block.shared_settings);
  EXPECT_EQ(block.data_path, "books/");
  EXPECT_EQ(block.page_setup_string, "\x0F");
  // No --eject was given, so this is the form feed that kavlo uses by default.
  EXPECT_EQ(block.eject_string, "\f");
  // Only the first equals sign ends the option's name; the second belongs to the value.
  EXPECT_EQ(block.report_end_string, "a=b");
  // Of the two --operator options the last one counts, and its small letters are made capitals.
  EXPECT_EQ(settings.oper_code, "AB1");
  EXPECT_EQ(trimmed(settings.company_name), "Caf\x82 Lumen");
  EXPECT_EQ(settings.date_order, DateOrder::kDayFirst);
  EXPECT_EQ(settings.net_mode, 1);
}

TEST_F(KavloTest, RemovesTheChainFileHoweverTheSignOnEnds) {
  const struct {
    std::string_view name;
    std::function<void(Process&)> end;
  } endings[] = {
      {"Esc", [](Process& kavlo) { kavlo.type("<Esc>"); }},
      {"Ctrl-C", [](Process& kavlo) { kavlo.type("<Ctrl-C>"); }},
      {"termination", [](Process& kavlo) { kill(kavlo.pid(), SIGTERM); }},
      {"hang-up", [](Process& kavlo) { kavlo.hang_up(); }},
  };
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    Process kavlo(office, {"kavlo"}, environment);
    ASSERT_TRUE(kavlo.shows("Accounts Receivable"));
    // Proves that there was a chain file to remove, without which the check for an empty folder
    // would mean nothing.
    EXPECT_FALSE(std::filesystem::is_empty(temporary));

    end(kavlo);
    EXPECT_EQ(kavlo.finish() == 0, name == "Esc");
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
    EXPECT_TRUE(name == "hang-up" || kavlo.terminal_restored());
    // None of these endings counts as an error that kavlo has to report.
    EXPECT_THAT(kavlo.screen(), Not(HasSubstr("kavlo:")));
  }
}

// As the out-of-memory killer would. Stopped before, the program had not ended, and kavlo went on waiting.
TEST_F(KavloTest, PutsTheTerminalBackAndNamesTheProgramWhenTheProgramItRunsIsKilled) {
  Process kavlo(office, {"kavlo"}, {{"TMPDIR", temporary}, {"TERM", "screen"}});
  ASSERT_TRUE(kavlo.shows("Accounts Receivable"));
  kavlo.type("<Enter>");
  // This text comes from the program that the menu handed over to, so it is now the one that
  // running_program finds.
  ASSERT_TRUE(kavlo.shows("Send it to"));
  ASSERT_TRUE(kavlo.private_mode(kAlternateScreen));
  ASSERT_TRUE(kavlo.private_mode(kKeypadMode));
  const pid_t program = running_program(kavlo);

  kill(program, SIGSTOP);
  ASSERT_TRUE(kavlo.wait_until([&] { return stopped(program); }));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // time to take the stop for an end, were it taken so
  kill(program, SIGKILL);

  // A death by signal is reported the way a shell does it, as 128 plus the number: 128 + 9 = 137.
  EXPECT_EQ(kavlo.finish(), 128 + SIGKILL);
  EXPECT_TRUE(kavlo.terminal_restored());
  EXPECT_FALSE(kavlo.private_mode(kAlternateScreen));
  EXPECT_FALSE(kavlo.private_mode(kKeypadMode));
  EXPECT_TRUE(kavlo.private_mode(kCursorShown));
  // The message has the first row to itself and every other row is blank, so nothing of the
  // program's screen is left.
  EXPECT_EQ(kavlo.screen(),
            join("kavlo: VQSROPTS was ended by signal 9 (Killed)\n", std::string(kScreenRows - 1, '\n')));
}

TEST_F(KavloTest, AnswersABadCommandLineWithOneLine) {
  const std::pair<Lines, std::string_view> cases[] = {
      {{"kavlo", "--books", "nowhere"}, "there are no books in nowhere/"},
      {{"kavlo", "--books"}, "--books needs a value"},
      {{"kavlo", "--colour"}, "there is no option --colour"},
      {{"kavlo", "--operator", "../"}, "three digits or letters"},
      {{"kavlo", "--company", std::string(31, 'x')}, "30 characters at most"},
      {{"kavlo", "--eject", "\\f"}, "a backslash must begin an escape"},
      {{"kavlo", "--operator=1 0 1"}, "three digits or letters"},
      {{"kavlo", "--books="}, "--books needs the name of a folder"},
      {{"kavlo", "--network=yes"}, "--network takes no value"},
      {{"kavlo", "--colour=blue"}, "there is no option --colour"},
      {{"kavlo", "--books", "no\nwhere"}, "there are no books in no\\x0Awhere/"},
  };
  for (const auto& [command, told] : cases) {
    Process kavlo(office, command, environment);
    EXPECT_NE(kavlo.finish(), 0);
    EXPECT_THAT(kavlo.screen(), HasSubstr(told));
    // Checking the third row leaves a long message room to run on into the second.
    EXPECT_EQ(lines_of(kavlo.screen())[2], "");
  }

  Process help(office, {"kavlo", "--help"});
  EXPECT_EQ(help.finish(), 0);
  EXPECT_THAT(help.screen(), HasSubstr("--operator CODE"));
}

TEST_F(KavloTest, RefusesToStartWithASettingThatCannotWorkAndNamesIt) {
  // The last constant is written with two letters O that look like zeros. A blank inside a code is
  // refused, as is a code of nothing but a blank.
  const std::pair<Environment, std::string_view> cases[] = {
      {{{"TMPDIR", office.path("gone")}}, "kavlo: TMPDIR: "},
      {{{"KAVLO_SUPPORT_OPERATOR", "90 0"}}, "kavlo: KAVLO_SUPPORT_OPERATOR: \"90 0\" is not an operator's code"},
      {{{"KAVLO_SUPPORT_OPERATOR", " "}}, "kavlo: KAVLO_SUPPORT_OPERATOR: \" \" is not"},
      {{{"KAVLO_BALPATCH_CONSTANT", "2OO"}}, "kavlo: KAVLO_BALPATCH_CONSTANT: \"2OO\" is not a number"},
  };
  for (const auto& [settings, told] : cases) {
    Process kavlo(office, {"kavlo"}, settings);
    EXPECT_EQ(kavlo.finish(), 1);
    EXPECT_THAT(kavlo.screen(), testing::StartsWith(told));
  }

  // Read as sign-on reads a code, the support operator's is one.
  office.write_script("HUBPANEL", "exit 7");
  Process kavlo(office, {"kavlo"},
                {{"TMPDIR", temporary}, {"KAVLO_PROGRAMS", office.path("")}, {"KAVLO_SUPPORT_OPERATOR", " 9a0 "}});
  // Status 7 comes from the script, so kavlo took the code in spite of the blanks around it and
  // its small letter, and went on to the menu.
  EXPECT_EQ(kavlo.finish(), 7);
}

}  // namespace
}  // namespace kavlo
