// The real terminal, loader and printer, under a real program.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>

#include "platform/files.h"
#include "platform/printer.h"
#include "tests/support/process.h"

namespace kavlo {
namespace {

class SystemTest : public testing::Test {
 protected:
  // A block with which the program waits at the printer message. The printer is of this test alone: one that others
  // print to as well could be in use.
  [[nodiscard]] Process waiting_program() const {
    return {office, "PURGLIST", chain, {{"KAVLO_PRINTER", office.path("nowhere/printer")}}};
  }

  Office office;
  ChainBlock chain = office.sign_on();
};

TEST_F(SystemTest, ShowsCodePageAndControlBytesAsGlyphsAndHandsOverASaneTerminal) {
  chain.printer_error_msg = "Caf\x82 \xB3 \33[2J\7 closed";
  Process program = waiting_program();
  EXPECT_TRUE(program.shows("Café │ ←[2J• closed"));
  program.type("<Esc>");

  EXPECT_EQ(program.finish(), 0);
  EXPECT_EQ(program.loaded(), "RCVPANEL");
  EXPECT_EQ(program.chain().title, "Print Removed Posted Receipts");
  EXPECT_TRUE(program.terminal_restored());
}

TEST_F(SystemTest, AsksASmallWindowToGrow) {
  Process program = waiting_program();
  ASSERT_TRUE(program.shows("Check the printer."));
  program.resize(24, 80);
  EXPECT_TRUE(program.shows("at least 80 x 25"));
  program.resize(25, 80);
  EXPECT_TRUE(program.shows("Check the printer."));
}

TEST_F(SystemTest, PutsTheTerminalBackWhenInterruptedOrToldToGo) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    Process program = waiting_program();
    ASSERT_TRUE(program.shows("Check the printer."));
    ASSERT_FALSE(program.terminal_restored());
    signal == SIGINT ? program.type("<Ctrl-C>") : static_cast<void>(kill(program.pid(), signal));
    EXPECT_EQ(program.finish(), EXIT_FAILURE) << signal;
    EXPECT_TRUE(program.terminal_restored()) << signal;
  }
}

TEST_F(SystemTest, EndsWhenTheTerminalHangsUp) {
  Process program = waiting_program();
  ASSERT_TRUE(program.shows("Check the printer."));
  program.hang_up();
  EXPECT_EQ(program.finish(), EXIT_FAILURE);
  EXPECT_EQ(program.loaded(), "");
}

TEST_F(SystemTest, LoadsOnlyAProgramWithAPlainName) {
  office.write_script("intruder", "touch intruded");
  for (const std::string& name : Lines{office.path("intruder"), "../intruder", ""}) {
    chain.menu = name;
    Process program(office, "PURGLIST", chain);
    EXPECT_TRUE(program.shows("Error 64"));
    program.type("  ");
    program.finish();
    EXPECT_EQ(program.loaded(), "HUBPANEL");
  }
  EXPECT_FALSE(file_exists(office.path("intruded")));
}

TEST_F(SystemTest, LeavesItsLastMessageWhenNothingCanBeLoaded) {
  std::filesystem::copy(bin_folder() + "/PURGLIST", office.path("alone"));
  Process program(office, Lines{office.path("alone")});
  EXPECT_TRUE(program.shows("Error 245"));
  program.type("   ");

  EXPECT_EQ(program.finish(), EXIT_FAILURE);
  EXPECT_TRUE(program.shows("*** CANNOT RECOVER FROM ERRORS."));
  EXPECT_TRUE(program.terminal_restored());
}

TEST(TakeAloneTest, RefusesEveryOtherOpenOfTheFileUntilItIsClosed) {
  const Office office;
  const std::string path = office.path("PRINTER");
  std::optional<Descriptor> first(std::in_place, path, O_WRONLY | O_CREAT);
  ASSERT_TRUE(take_alone(*first));
  EXPECT_TRUE(take_alone(*first));  // taking it again changes nothing

  const Descriptor second(path, O_RDONLY);
  EXPECT_FALSE(take_alone(second));
  const pid_t child = fork();
  if (child == 0) _exit(take_alone(Descriptor(path, O_RDONLY)) ? 1 : 0);
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "another process took it as well";

  first.reset();
  EXPECT_TRUE(take_alone(second));
}

// Whoever may write to a folder that is not sticky can remove a file there and make their own in its place.
// A printer file that the installation names is no file of the books, even in a folder of their group.
TEST(MadeFileTest, InTheBooksGetsTheRightsThatItsFolderGivesItsGroupWhateverTheUmask) {
  struct Case {
    mode_t folder;
    mode_t umask;
    mode_t in_the_books;
    mode_t elsewhere;
  };
  for (const auto& [folder_mode, mask, in_the_books, elsewhere] : {
           Case{02770, 022, 0664, 0644},  // the books of a group, as the installation guide sets them up
           Case{02770, 077, 0660, 0600}, Case{0750, 077, 0600, 0600},  // the group may look, but not write
           Case{0700, 022, 0644, 0644},                                // private books
           Case{01777, 077, 0600, 0600},                               // sticky, as the folder of temporary files
       }) {
    SCOPED_TRACE(testing::Message() << std::oct << "folder " << folder_mode << ", umask " << mask);
    const Office office;
    const std::string folder = office.path("shared");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    ASSERT_EQ(chmod(folder.c_str(), folder_mode), 0);
    const mode_t usual = umask(mask);
    const Descriptor lock = Descriptor::open_lock(folder + "/PURGLIST.LOCK");
    const Descriptor draft = Descriptor::create_unique(folder + "/REPORT.101.new", MadeIn::kTheBooks);
    SystemPrinter("lp").open_port(folder + "/journal.txt", Port::kNamed)->close(Durability::kCached);
    umask(usual);
    const auto mode_of = [](const std::string& path) {
      struct stat status {};
      EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
      return status.st_mode & 07777;
    };
    EXPECT_EQ(mode_of(lock.path()), in_the_books);
    EXPECT_EQ(mode_of(draft.path()), in_the_books);
    EXPECT_EQ(mode_of(folder + "/journal.txt"), elsewhere);
  }
}

}  // namespace
}  // namespace kavlo
