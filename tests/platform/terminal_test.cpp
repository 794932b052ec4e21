// What the real terminal lets in, and how it reads the keys of the terminals that people have.

#include <cstdlib>
#include <filesystem>

#include "platform/files.h"
#include "tests/support/process.h"

namespace kavlo {
namespace {

using testing::HasSubstr;
using testing::Not;

// The program is started at the end of a shell script, so that a test can first change the window
// or the redirections that it inherits. Its printer is /dev/full, where writes fail for want of
// space; the printer message therefore shows that the program got past its checks of the terminal.
class TerminalTest : public testing::Test {
 protected:
  TerminalTest() { chain.printer_error_msg = "Check the printer."; }

  // A program that waits at the printer message once it is running, started by a shell on the terminal.
  [[nodiscard]] std::string waiting_program_after(std::string_view shell_commands) const {
    chain.write(office.path("block"));
    // With exec the program takes over the shell's process, together with the redirections that
    // the commands have made.
    return office.write_script("start", join(shell_commands, "\nexec ", bin_folder(), "/PURGLIST"));
  }

  [[nodiscard]] Environment settings(Environment more = {}) const {
    more.insert({{"KAVLO_CHAIN", office.path("block")}, {"KAVLO_PRINTER", "/dev/full"}});
    return more;
  }

  // The program has to finish before its screen is read, or the message might not be there yet.
  // The absence of the printer message shows that it was refused before it began its work.
  static void expect_refused(Process& program, std::string_view message) {
    EXPECT_EQ(program.finish(), EXIT_FAILURE);
    EXPECT_THAT(program.screen(), HasSubstr(message));
    EXPECT_THAT(program.screen(), Not(HasSubstr("Check the printer.")));
    EXPECT_TRUE(program.terminal_restored());
  }

  // Must stay above chain, whose initializer calls it: members are built in the order of their
  // declaration.
  Office office;
  ChainBlock chain = office.sign_on();
};

TEST_F(TerminalTest, RefusesATerminalThatCannotPlaceTheCursorAndOutputThatIsNoTerminal) {
  const std::string script = waiting_program_after("exec > output");
  Process redirected(office, Lines{script}, settings());
  expect_refused(redirected, "PURGLIST: this program needs a terminal for its input and its output");
  // The refusal has to reach the screen although standard output goes to this file, which must
  // stay empty.
  EXPECT_EQ(read_file(office.path("output")), "");

  Process dumb(office, Lines{waiting_program_after("")}, settings({{"TERM", "dumb"}}));
  expect_refused(dumb, "PURGLIST: a terminal of type dumb cannot place the cursor; set TERM to the type");
  // Nothing may come before the message, such as a sequence to clear the screen, which this type
  // of terminal could not carry out.
  EXPECT_THAT(dumb.screen(), testing::StartsWith("PURGLIST: "));
}

TEST_F(TerminalTest, RefusesALocaleThatCannotShowTheScreen) {
  const std::string locales = office.path("locales");
  std::filesystem::create_directory(locales);
  // The locale is built in the office's own folder, where LOCPATH makes the C library look for it,
  // so none has to be installed.
  if (std::system(join("localedef -i en_US -f ISO-8859-1 ", locales, "/en_US.ISO-8859-1 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "localedef cannot make a Latin-1 locale here; the locale sources are missing";
  }
  Process program(office, Lines{waiting_program_after("")},
                  settings({{"LOCPATH", locales}, {"LANG", "en_US.ISO-8859-1"}}));
  expect_refused(program, "PURGLIST: the character set of this locale, ISO-8859-1, cannot show the screen's");
  EXPECT_THAT(program.screen(), HasSubstr("this program needs a UTF-8 locale, such as C.UTF-8"));
}

TEST_F(TerminalTest, TakesTheSizeOfTheWindowOverLinesAndColumnsLeftInTheEnvironment) {
  // The window is really 20 x 70 while the environment claims 25 x 80. A program that believed the
  // environment would find room enough and go on to the printer message.
  const std::string script = waiting_program_after("stty rows 20 cols 70");
  Process program(office, Lines{script}, settings({{"LINES", "25"}, {"COLUMNS", "80"}}));
  EXPECT_TRUE(program.shows("Please make this window larger: at least 80 x 25."));
  program.resize(25, 80);
  EXPECT_TRUE(program.shows("Check the printer."));
  // One column short with enough rows, so that the width is seen to count by itself.
  program.resize(25, 79);
  EXPECT_TRUE(program.shows("Please make this window larger"));
}

// What xterm, the Linux console, rxvt, screen, tmux and an emulator set to send VT100 keys send for the keys that the
// key bars name: the function keys, the cursor keys in both their forms, and the paging and editing keys.
TEST_F(TerminalTest, UnderstandsTheKeysThatCommonTerminalsSendWhateverTheirTypeIsSaidToBe) {
  // A bare Esc is also the first byte of the longer sequences. It is followed here by 9, which
  // must come out as a key of its own.
  const std::pair<std::string_view, Key> sent[] = {
      {"\33OP", Key::kF1},         {"\33OQ", Key::kF2},    {"\33OR", Key::kF3},    {"\33OS", Key::kF4},
      {"\33OT", Key::kF5},         {"\33OU", Key::kF6},    {"\33OV", Key::kF7},    {"\33OW", Key::kF8},
      {"\33OX", Key::kF9},         {"\33OY", Key::kF10},   {"\33[11~", Key::kF1},  {"\33[12~", Key::kF2},
      {"\33[13~", Key::kF3},       {"\33[14~", Key::kF4},  {"\33[15~", Key::kF5},  {"\33[17~", Key::kF6},
      {"\33[18~", Key::kF7},       {"\33[19~", Key::kF8},  {"\33[20~", Key::kF9},  {"\33[21~", Key::kF10},
      {"\33[23~", Key::kF11},      {"\33[24~", Key::kF12}, {"\33[[A", Key::kF1},   {"\33[[B", Key::kF2},
      {"\33[[C", Key::kF3},        {"\33[[D", Key::kF4},   {"\33[[E", Key::kF5},   {"\33[1;2P", Key::kShiftF1},
      {"\33[1;2Q", Key::kShiftF2}, {"\33[H", Key::kHome},  {"\33[F", Key::kEnd},   {"\33", Key::kEsc},
      {"9", character_key('9')},   {"\33[A", Key::kUp},    {"\33[B", Key::kDown},  {"\33[C", Key::kRight},
      {"\33[D", Key::kLeft},       {"\33OA", Key::kUp},    {"\33OB", Key::kDown},  {"\33OC", Key::kRight},
      {"\33OD", Key::kLeft},       {"\33OH", Key::kHome},  {"\33OF", Key::kEnd},   {"\33[1~", Key::kHome},
      {"\33[4~", Key::kEnd},       {"\33[7~", Key::kHome}, {"\33[8~", Key::kEnd},  {"\33[2~", Key::kIns},
      {"\33[3~", Key::kDel},       {"\33[5~", Key::kPgUp}, {"\33[6~", Key::kPgDn}, {"\33[Z", Key::kBackTab},
      {"\33OM", Key::kEnter},      {"\r", Key::kEnter},    {"\t", Key::kTab},      {"\177", Key::kBackspace},
      {"\b", Key::kBackspace},
  };
  for (const char* type : {"vt100", "xterm", "linux", "rxvt", "screen", "tmux"}) {
    Process program(office, Lines{KEY_READER}, {{"TERM", type}});
    ASSERT_TRUE(program.shows("Ready"));
    int count = 0;
    for (const auto& [bytes, key] : sent) {
      program.send(bytes);
      // The count tells a new answer from the one still on the screen when neighbours give the
      // same key, as \177 and \b do. It also exposes a sequence read as two keys, since later
      // numbers would be off. Waiting here before the next send keeps the bytes of two entries
      // apart.
      EXPECT_TRUE(
          program.shows(join("Key ", std::to_string(++count), " is ", std::to_string(static_cast<int>(key)), '.')))
          << type << ": " << bytes.substr(1);
    }
  }
}

}  // namespace
}  // namespace kavlo
