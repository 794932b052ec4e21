/*
 * Checks the program that shows a report file on the screen. Most tests write REPORT.101
 * themselves, start the viewer on an emulated workstation, type keys and read the rows: 3 to 23
 * hold 21 lines of the report, and row 24 tells the columns. The last two tests use real
 * processes, because they are about a report program that writes a new report file while the old
 * one is still open or still wanted.
 */
#include "suite/vqsdispl/viewer.h"

#include <filesystem>
#include <fstream>

#include "tests/support/process.h"
#include "tests/support/workstation.h"

namespace kavlo {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class ViewerTest : public testing::Test {
 protected:
  // The stream is closed at the end of the statement, so the whole text is in the file before the
  // viewer reads it. An existing file is overwritten in place, which lets a test shrink it under a
  // running viewer.
  void write(const std::string& text) const { std::ofstream(path) << text; }

  static std::string numbered_lines(int count) {
    std::string text;
    for (int number = 1; number <= count; ++number) text += "line " + std::to_string(number) + '\n';
    return text;
  }

  // The names in the books that begin as the report file's.
  [[nodiscard]] Lines report_files() const {
    Lines names;
    for (const auto& entry : std::filesystem::directory_iterator(office.books_path())) {
      // A working file left beside the report, with a longer name, would be listed too.
      if (entry.path().filename().string().starts_with("REPORT.")) names.push_back(entry.path().filename());
    }
    return names;
  }

  Office office;
  Workstation station{office};
  const std::string path = office.books_path("REPORT.101");
  const Lines removal{"03102611261130    1250.001200.000100.004411 00021"};
};

TEST_F(ViewerTest, ScrollsByLineAndPageAndToEitherEndAndThenLoadsTheNextProgram) {
  write(numbered_lines(100));
  station.chain.next = "VQSROPTS";
  station.start<Viewer>();

  // With 100 lines and 21 rows the last possible top line is 80. A page moves by 21, from 2 to 23
  // or from 80 back to 59, and stops at either end.
  const std::pair<std::string_view, int> steps[] = {
      {"<Up>", 1},    {"<Down>", 2},  {"<PgDn>", 23}, {"<Up>", 22},  {"<End>", 80},
      {"<Down>", 80}, {"<PgDn>", 80}, {"<PgUp>", 59}, {"<Home>", 1}, {"<Down><PgUp>", 1},
  };
  for (const auto& [keys, top] : steps) {
    station.type(keys);
    EXPECT_EQ(station.row(3), "line " + std::to_string(top)) << keys;
    EXPECT_EQ(station.row(23), "line " + std::to_string(top + 20)) << keys;
  }
  station.type("<Esc>");
  EXPECT_EQ(station.loaded(), "VQSROPTS");
}

TEST_F(ViewerTest, ScrollsSidewaysAsFarAsTheWidestLine) {
  write("left" + blanks(145) + "right\nshort");
  station.start<Viewer>();
  station.type("<Right><Right><Right><Right>");
  // The widest line has 4 + 145 + 5 = 154 characters, so an 80-column screen can go no further
  // than columns 75 to 154.
  EXPECT_EQ(station.row(3), blanks(75) + "right");
  EXPECT_THAT(station.row(24), HasSubstr("columns 75-154 of 154"));

  station.type("<Left><Left><Left><Left>");
  EXPECT_EQ(station.row(3), "left");
  EXPECT_EQ(station.row(4), "short");
}

TEST_F(ViewerTest, ShowsPageBreaksAndControlBytesButNotThePrinterStrings) {
  station.chain.page_setup_string = "\x1B&k2S";
  // The first line holds only the page setup and appears blank. The escape and the byte 1 in the
  // second are shown as signs and not obeyed. The form feed in the third becomes a row of dots
  // without the setup string after it, and the one behind Stopped fills the rest of its row.
  write("\x1B&k2S\na\x1B[2J\x01z\n\f\x1B&k2S\nStopped\f\n"s);
  station.start<Viewer>();
  EXPECT_EQ(station.row(3), "");
  EXPECT_EQ(station.row(4), "a←[2J☺z");
  EXPECT_THAT(station.row(5), StartsWith("········"));
  EXPECT_THAT(station.row(6), StartsWith("Stopped···"));
}

TEST_F(ViewerTest, CopesWithAReportThatIsMissingOrShrinksUnderIt) {
  // No report was written, and the keys must do no harm when there is nothing to move through.
  station.start<Viewer>();
  station.type("<End><PgUp><Right>");
  EXPECT_TRUE(station.shows("the report is empty"));

  write(numbered_lines(100));
  station.start<Viewer>();
  station.type("<End>");
  write(numbered_lines(3));
  station.type("<Up>");
  // The top line was 80 and the file now has three lines, so the view has to fall back to the
  // beginning.
  EXPECT_EQ(station.row(3), "line 1");
  write("");
  station.type("<Down>");
  EXPECT_TRUE(station.shows("the report is empty"));
}

TEST_F(ViewerTest, ReadsOnlyWhatItShows) {
  // A terabyte of nothing, without a line feed, lies between the two ends.
  write(numbered_lines(30));
  std::filesystem::resize_file(path, std::uintmax_t{1} << 40);
  std::ofstream(path, std::ios::app) << "\nGrand total\n";

  station.start<Viewer>();
  EXPECT_EQ(station.row(3), "line 1");
  // The last line must be found from the end of the file. Reading through from the front, or
  // looking for the start of the huge line before it, would take far too long.
  station.type("<End>");
  EXPECT_EQ(station.row(23), "Grand total");
}

// The same operator signed on in another window, where a report to the screen replaces the report file.
TEST_F(ViewerTest, GoesOnShowingItsReportWhileAnotherWindowReplacesIt) {
  write(numbered_lines(100));
  // A mode that the test sets itself, so that the check below can tell whether the new file took
  // it over.
  std::filesystem::permissions(path, std::filesystem::perms(0640));
  ChainBlock chain = office.sign_on();
  Process viewer(office, "VQSDISPL", chain);
  // The viewer must have opened the old report before the other window replaces it.
  ASSERT_TRUE(viewer.shows("line 21"));

  office.load("ARAUDIT", removal);
  chain.report_options = "S";
  Process other_window(office, "PURGLIST", chain);
  EXPECT_EQ(other_window.finish(), 0);
  EXPECT_EQ(other_window.loaded(), "VQSDISPL");
  EXPECT_THAT(office.report_file(), HasSubstr("POSTED RECEIPTS OR CREDITS REMOVED"));
  EXPECT_THAT(report_files(), ElementsAre("REPORT.101"));
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));

  const struct {
    std::string_view keys;
    std::string first, last;
  } steps[] = {{"<End>", "line 80", "line 100"}, {"<Home>", "line 1", "line 21"}};
  // End asks for lines that are not on the screen yet, so they have to come from the old file,
  // which stays readable for a process that has it open.
  for (const auto& [keys, first, last] : steps) {
    viewer.type(keys);
    viewer.settle();
    const Lines rows = lines_of(viewer.screen());
    // Stops here if the screen has an unexpected size, since rows are picked by number below.
    ASSERT_EQ(rows.size(), 25U) << viewer.screen();
    EXPECT_EQ(trimmed(rows[2]), first) << keys;
    EXPECT_EQ(trimmed(rows[22]), last) << keys;
    EXPECT_THAT(viewer.screen(), Not(HasSubstr("REMOVED"))) << keys;
  }
}

// A limit on the size of files stands in for a full disk.
TEST_F(ViewerTest, KeepsTheLastReportWhenARunToTheScreenFails) {
  write(numbered_lines(100));
  // 4000 removed receipts make a report larger than the limit set below.
  office.load("ARAUDIT", Lines(4000, removal.front()));
  ChainBlock chain = office.sign_on();
  chain.report_options = "S";
  // exec puts PURGLIST in the place of the shell, so the limit holds for it and its exit status is
  // what the test sees.
  Process run(office, office.write_script("confined", "ulimit -f 256; exec " + bin_folder() + "/PURGLIST"), chain);
  ASSERT_TRUE(run.shows("Error 61"));
  // The message must name the report the operator knows, not a working file with a longer name.
  EXPECT_THAT(run.screen(), AllOf(HasSubstr("REPORT.101"), Not(HasSubstr("REPORT.101."))));
  run.type(" ");
  EXPECT_EQ(run.finish(), 0);
  // The failed run must leave the earlier report whole and nothing of its own beside it.
  EXPECT_EQ(office.report_file(), numbered_lines(100));
  EXPECT_THAT(report_files(), ElementsAre("REPORT.101"));
}

}  // namespace
}  // namespace kavlo
