/*
 * Runs a small report, Roster, in the frame that ReportProgram gives it and checks where its pages
 * end up: at the printer, in the report file or in a network queue. Roster supplies the files, the
 * heading and the lines; the frame deals with options, keys, errors and the next program.
 * `station.start` comes back when the run has ended or waits for a key, and the tests then repair
 * or change something and type an answer. Settings and the chain block stay in the fixture between
 * starts, so a capture turned on by `join_network` can reach into later runs of the same test.
 */
#include "report/report_program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "datafiles/records/employee.h"
#include "platform/files.h"
#include "tests/support/workstation.h"

namespace kavlo {
namespace {

using std::chrono::milliseconds;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Lists the employees' codes, two to a page.
class Roster : public ReportProgram {
 public:
  explicit Roster(const Platform& platform)
      : ReportProgram(platform,
                      {.screen_title = "Roster", .page_title = "ROSTER", .page_length = 5, .page_width = 44}) {}

 private:
  void open_files() override { employee_.open(); }
  // It prints nothing of its own; the three are the setup line and the two title lines, which
  // leaves two of the page's five lines for codes.
  int print_heading() override { return 3; }
  void after_report() override { release_network_print(Recapture::kForNetworkPrinter); }

  void print_report() override {
    page().begin();
    show_print_prompt();
    // The keys are polled after a record is found and before it is printed, so Esc at the third
    // poll leaves 003 unprinted.
    for (bool found = employee_.first(); found && !poll_print_keys(); found = employee_.next()) {
      page().make_room(1);
      page().count(1);
      output().print_line(employee_.code);
    }
  }

  DataFile<Employee> employee_{books()};
};

constexpr std::string_view kRoster =
    "<setup>\n"
    "26DEC26  10:30     ROSTER          Page    1\n"
    "TS            Tidewater Studio              \n"
    "001\n002\n"
    "\f<setup>\n"
    "26DEC26  10:30     ROSTER          Page    2\n"
    "TS            Tidewater Studio              \n"
    "003\n"
    "<end>\f\n";

class ReportProgramTest : public testing::Test {
 protected:
  static constexpr std::size_t kPipeSize = 16384;
  static constexpr milliseconds kPatience{300};

  ReportProgramTest() { office.load("EMPLOYEE", {"001", "002", "003"}); }

  // Turns the capture on, with a spooler that notes its arguments and keeps the job unless told to refuse it.
  void join_network(const PrintOptions& request) {
    station.settings->net_mode = 1;
    station.installation.queues = {"front", "back"};
    // The script works in its own folder, where `noted` finds its files. When `refuse` exists the
    // chain of commands stops at the test, nothing is read or noted, and the script ends with
    // status 1.
    station.installation.spooler = office.write_script(
        "spooler", R"sh(cd "$(dirname "$0")"; [ ! -e refuse ] && echo "$@" >> arguments && cat >> jobs)sh");
    PrintCapture capture(station.chain);
    capture.lpt_capture(PrintCapture::Switch::kStart);
    capture.spool_request(request);
  }

  // A file that is not there reads as empty, so a test that expects nothing passes with or without
  // it.
  [[nodiscard]] std::string noted(std::string_view name) const { return read_file(office.path(name)).value_or(""); }

  // Gives what the roster prints when its pages are longer than the pipe holds, and makes the printer that pipe, with
  // nobody at its other end yet.
  std::string print_into_a_pipe(std::size_t page_length = kPipeSize * 2) {
    station.chain.page_setup_string = std::string(page_length, 'x');
    station.start<Roster>();
    // This first run goes to an ordinary file and gives the text to expect. Only then does the
    // pipe take over the printer's name and the short patience apply.
    std::string paper = office.printed();
    remove_file(office.path("printer"));
    EXPECT_EQ(mkfifo(office.path("printer").c_str(), 0600), 0);
    station.printer_patience = kPatience;
    return paper;
  }

  // The far end of the printer's pipe, which takes nothing until it is read.
  [[nodiscard]] Descriptor printer_end() const {
    // Without O_NONBLOCK the open would wait for a writer, and a read of the empty pipe could hang
    // the test.
    Descriptor end(office.path("printer"), O_RDONLY | O_NONBLOCK);
    EXPECT_EQ(fcntl(end.number(), F_SETPIPE_SZ, kPipeSize), static_cast<int>(kPipeSize));
    return end;
  }

  // What is waiting in the pipe, up to `most` bytes.
  static std::string take(const Descriptor& end, std::size_t most = SIZE_MAX) {
    std::string bytes;
    char chunk[4096];
    while (bytes.size() < most) {
      const ssize_t count = read(end.number(), chunk, std::min(sizeof chunk, most - bytes.size()));
      // Zero means that no writer has the pipe open, a negative count that it is empty for now;
      // both end the taking.
      if (count <= 0) break;
      bytes.append(chunk, static_cast<std::size_t>(count));
    }
    return bytes;
  }

  [[nodiscard]] Lines kept_jobs() const {
    Lines jobs;
    for (const auto& file : std::filesystem::directory_iterator(office.books_path())) {
      if (file.path().filename().string().starts_with("SPOOL.")) jobs.push_back(read_file(file.path()).value());
    }
    return jobs;
  }

  // Whether a condition comes true within a few seconds.
  static bool eventually(const std::function<bool()>& condition) {
    for (int look = 0; look < 500; ++look, std::this_thread::sleep_for(milliseconds(10))) {
      if (condition()) return true;
    }
    return false;
  }

  // Gone, or dead and not yet collected by whoever inherited it.
  static bool has_ended(const std::string& process) {
    return eventually([&] {
      const std::string state = read_file("/proc/" + process + "/stat").value_or("");
      return state.empty() || state.find(") Z ") != std::string::npos;
    });
  }

  Office office;
  Workstation station{office};
};

TEST_F(ReportProgramTest, AppendsToThePrinterAndReplacesTheReportFile) {
  station.installation.printer.clear();
  // Only the capital S asks for the report file here. The small s and the empty option go to the
  // printer, so PRINTED.101 holds two rosters, while the report file holds just the later of the
  // other two.
  for (const char* options : {"s", "", "S", "S"}) {
    station.chain.report_options = options;
    station.chain.file_open = {1, 1, 1};
    station.start<Roster>();
  }
  EXPECT_EQ(noted("books/PRINTED.101"), join(kRoster, kRoster));
  EXPECT_EQ(office.report_file(), kRoster);
  EXPECT_EQ(station.loaded(), "VQSDISPL");
  EXPECT_EQ(station.chain.next, "VQSROPTS");
  EXPECT_THAT(station.chain.file_open, ElementsAre(1, 0, 1));
}

// Anybody who may write to the books could have put these under the name of an operator's report or printer file.
TEST_F(ReportProgramTest, WritesNoFileOfTheBooksThroughALinkOrIntoAnythingButAPlainFile) {
  station.installation.printer.clear();
  const std::string victim = office.path("victim");
  std::ofstream(victim) << "precious\n";
  const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> plants{
      {"a symbolic link", [&](const std::string& name) { std::filesystem::create_symlink(victim, name); }},
      {"a second name", [&](const std::string& name) { std::filesystem::create_hard_link(victim, name); }},
      {"a pipe", [&](const std::string& name) { ASSERT_EQ(mkfifo(name.c_str(), 0600), 0); }},
  };
  // Both files are tried with each plant. The run must end in an error that names the file, and it
  // must not hang on the pipe, as a plain open for writing does until somebody reads.
  for (const auto& [options, file] : {std::pair{"S", "REPORT.101"}, std::pair{"P", "PRINTED.101"}}) {
    for (const auto& [plant, put] : plants) {
      put(office.books_path(file));
      station.chain.report_options = options;
      station.start<Roster>();
      EXPECT_TRUE(station.shows("Error 70")) << file << " is " << plant;
      EXPECT_TRUE(station.shows(file)) << file << " is " << plant;
      station.type(" ");
      EXPECT_EQ(station.loaded(), "RCVPANEL");
      std::filesystem::remove(office.books_path(file));
    }
  }
  EXPECT_EQ(noted("victim"), "precious\n");
}

TEST_F(ReportProgramTest, ContinuesALongLineOnTheNext) {
  // A line holds 154 characters: the a's fill one exactly and bring no empty line, while the 155th
  // b goes on the next.
  station.chain.page_setup_string = "reset\n" + std::string(154, 'a') + "\n" + std::string(155, 'b');
  station.start<Roster>();
  EXPECT_THAT(office.printed(),
              testing::StartsWith("reset\n" + std::string(154, 'a') + '\n' + std::string(154, 'b') + "\nb\n26DEC26"));
}

TEST_F(ReportProgramTest, SuspendsOnF10WithoutHoldingTheBooksAndStopsOnEsc) {
  station.type_at_poll(1, "<F10>");
  station.type_at_poll(3, "<Esc>");
  station.start<Roster>();
  station.type("<Esc>x");
  EXPECT_THAT(station.row(25), HasSubstr("Press <F10> to continue printing."));
  // Loading now needs the books to be free while the report is suspended. Both codes sort before
  // 001, which the report has already read, so they fall behind its place and never reach the
  // paper.
  office.load("EMPLOYEE", {"00 ", "00!"});
  station.type("<F10>");

  EXPECT_THAT(office.printed(), EndsWith("  \n001\n002\n*****  PRINTING TERMINATED BY THE OPERATOR *****<end>\f\n"));
  EXPECT_EQ(station.loaded(), "VQSROPTS");
  EXPECT_EQ(station.chain.report_options, "P001");
}

TEST_F(ReportProgramTest, ARetryNeitherLosesNorRepeatsAByte) {
  station.break_printer(20);
  station.start<Roster>();
  for (const Error error : {Error::kPrinterFault, Error::kPrinterTimeout}) {
    EXPECT_THAT(station.row(25), HasSubstr("Check the printer."));
    // Breaking the printer again before the Enter makes the retry itself stop partway, so the
    // printout is resumed three times in all.
    station.break_printer(33, error);
    station.type("<Enter>");
  }
  station.repair_printer();
  station.type("<Enter>");
  EXPECT_EQ(office.printed(), kRoster);
  EXPECT_EQ(station.loaded(), "RCVPANEL");
}

TEST_F(ReportProgramTest, APrinterThatTakesNothingIsError24AndEachRetryGoesOnWhereItStopped) {
  const std::string expected = print_into_a_pipe();
  station.start<Roster>();
  EXPECT_THAT(station.row(25), HasSubstr("Check the printer.")) << "nobody has opened the printer's other end";

  const Descriptor printer = printer_end();
  std::string paper;
  int messages = 1;
  // Each turn empties the pipe and retries, and the retry fills it again until the rest fits.
  // Comparing the joined pieces with the expected text shows that no byte is lost or sent twice.
  for (; station.waiting(); ++messages) {
    EXPECT_THAT(station.row(25), HasSubstr("Check the printer."));
    paper += take(printer);
    station.type("<Enter>");
  }
  paper += take(printer);
  EXPECT_EQ(paper, expected);
  EXPECT_GE(messages, 3);
  EXPECT_EQ(station.loaded(), "RCVPANEL");
}

// Each read is well within the patience, and all of them well beyond it.
struct SlowReader {
  std::string_view name;
  std::size_t bytes;
  milliseconds pause;
};

TEST_F(ReportProgramTest, ASlowPrinterPrintsOnWithoutAMessage) {
  // In the second case a full pipe has room again only when a whole memory page is free: for 4096
  // bytes that takes nine reads of 500, or about 540 milliseconds against a patience of 300. The
  // wait must therefore go by the bytes leaving the pipe, not by whether it can be written to.
  const SlowReader readers[] = {
      {"a page of the pipe at a time", kPipeSize / 4, kPatience / 6},
      // Its pipe has room again only after longer than the patience.
      {"less than a page at a time", 500, kPatience / 5},
  };
  for (const SlowReader& slow : readers) {
    SCOPED_TRACE(slow.name);
    const std::string expected = print_into_a_pipe(kPipeSize);
    const Descriptor printer = printer_end();
    std::string paper;
    std::atomic<bool> ended = false;
    // The reader alone touches `paper` until the join; `ended` is atomic because both threads use
    // it.
    std::thread reader([&] {
      for (; !ended; std::this_thread::sleep_for(slow.pause)) paper += take(printer, slow.bytes);
    });
    station.start<Roster>();
    ended = true;
    reader.join();

    EXPECT_EQ(station.loaded(), "RCVPANEL");
    EXPECT_EQ(paper + take(printer), expected);
    remove_file(office.path("printer"));
  }
}

struct PrinterTrouble {
  std::string_view name;
  std::function<void()> cause;
  std::string reason;  // a pattern for the line above the installation's message
};

// The installation's message stays as it is, and the line above it says which printer failed, and why.
TEST_F(ReportProgramTest, ThePrinterMessageSaysWhatFailedAndWhy) {
  // The spooler comes last because the capture it turns on takes the printout away from the
  // printer, whose setting is still the folder of the case before.
  const PrinterTrouble troubles[] = {
      {"a folder that does not exist", [this] { station.installation.printer = office.path("nowhere/printer"); },
       ".*/nowhere/printer: No such file or directory"},
      {"a folder", [this] { station.installation.printer = office.path(""); }, ".*: Is a directory"},
      {"a spooler that does not exist",
       [this] {
         join_network({.destination = "0"});
         station.installation.spooler = "no-spooler";
       },
       " *no-spooler: No such file or directory; kept as SPOOL\\.101\\.[0-9]+-1"},
  };
  for (const PrinterTrouble& trouble : troubles) {
    SCOPED_TRACE(trouble.name);
    trouble.cause();
    station.start<Roster>();
    EXPECT_THAT(station.row(25), HasSubstr("Check the printer."));
    EXPECT_THAT(station.row(24), testing::MatchesRegex(trouble.reason));
    station.type("<Esc>");
    EXPECT_EQ(station.loaded(), "RCVPANEL");
  }
}

// Either would have sent the printout where nobody looks for it.
TEST_F(ReportProgramTest, ASettingThatNamesNoPrinterIsRefusedAndNothingIsPrinted) {
  // `join_network` sets up queues 0 and 1, so destination 2 has none.
  const PrinterTrouble settings[] = {
      {"a blank printer", [this] { station.installation.printer = " "; }, "Error 64.*KAVLO_PRINTER is blank"},
      {"a network printer without a queue", [this] { join_network({.destination = "2"}); },
       "Error 5 .*Network printer 2 has no queue"},
  };
  for (const PrinterTrouble& setting : settings) {
    SCOPED_TRACE(setting.name);
    setting.cause();
    station.start<Roster>();
    EXPECT_THAT(station.screen(), testing::ContainsRegex(setting.reason));
    station.type(" ");
    EXPECT_EQ(station.loaded(), "RCVPANEL");
  }
  EXPECT_FALSE(file_exists(" "));
  EXPECT_EQ(office.printed(), "");
  EXPECT_EQ(noted("arguments"), "");
  EXPECT_THAT(kept_jobs(), testing::IsEmpty());
}

TEST_F(ReportProgramTest, TheErrorExitTriesTheMenuThenTheMainMenuAndThenEnds) {
  office.remove_file("EMPLOYEE");
  station.start<Roster>();
  EXPECT_TRUE(station.shows("EMPLOYEE"));
  station.type(" ");
  EXPECT_EQ(station.loaded(), "RCVPANEL");
  EXPECT_EQ(station.chain.report_options, "");

  station.missing_programs = {"RCVPANEL"};
  station.start<Roster>();
  // One more program that cannot be loaded means one more message, so each round types one more
  // blank: for the missing file, for RCVPANEL and lastly for HUBPANEL.
  station.type("  ");
  EXPECT_EQ(station.loaded(), "HUBPANEL");

  station.missing_programs.insert("HUBPANEL");
  station.start<Roster>();
  station.type("   ");
  EXPECT_EQ(station.last_message(), "*** CANNOT RECOVER FROM ERRORS.  RETURNING TO DOS. ***");
  EXPECT_EQ(station.exit_status(), EXIT_FAILURE);
}

TEST_F(ReportProgramTest, AnOperatorCodeCannotSteerTheOutput) {
  // The code is the ending of both file names, as in REPORT.101, so one with a slash in it would
  // name a place in another folder.
  station.settings->oper_code = "/..";
  station.installation.printer.clear();
  for (const char* options : {"S", "P"}) {
    station.chain.report_options = options;
    station.start<Roster>();
    EXPECT_TRUE(station.shows("Error 64"));
  }
}

TEST_F(ReportProgramTest, SpoolsACapturedJobAsRequestedAndSetsUpTheNext) {
  join_network({.destination = "1", .copies = "", .banner = false});
  // The options ask for destination 3, two copies, a banner and form 1. They do not touch the job
  // of this run, which goes out as `join_network` asked, with the empty number of copies taken as
  // one; they become the request for the next.
  station.chain.report_options = "3002               Y001";
  station.start<Roster>();
  // The length is given because the request contains zero bytes, at which a plain literal would
  // end.
  EXPECT_EQ(station.chain.other("CAPTURE.REQUEST"), std::string("\25\0\2\350\10\3\2\1\0KAVLO\0\0\0\0\0\0\0\0\0", 23));

  station.chain.report_options = "P";
  // Counted from zero, queue 3 is top, which exists only from here on: the number in a request is
  // looked up when the next report runs.
  station.installation.queues = {"front", "back", "side", "top"};
  station.start<Roster>();
  EXPECT_THAT(lines_of(noted("arguments")),
              ElementsAre("-o raw -n 1 -d back", "-o raw -n 2 -d top -o form=1 -o job-sheets=standard -t KAVLO"));
  EXPECT_EQ(noted("jobs"), join(kRoster, kRoster));
  EXPECT_EQ(office.printed(), "");

  station.start<Roster>();
  EXPECT_EQ(office.printed(), kRoster) << "the capture stays ended after a destination that is no network printer";
}

TEST_F(ReportProgramTest, KeepsAJobUntilTheSpoolerTakesIt) {
  join_network({.destination = "0"});
  office.write_script("refuse", "");
  station.start<Roster>();
  EXPECT_TRUE(station.shows("Check the printer."));
  EXPECT_THAT(station.row(24), HasSubstr("refused the job with exit status 1; kept as SPOOL.101."));
  EXPECT_THAT(kept_jobs(), ElementsAre(kRoster));

  remove_file(office.path("refuse"));
  station.type("<Enter>");
  // Enter hands the job over once, and its kept file goes when the spooler has taken it.
  EXPECT_EQ(noted("jobs"), kRoster);
  EXPECT_THAT(kept_jobs(), testing::IsEmpty());
}

// The reason is the spooler's own last line on its standard error, and the kept job is named whole after it.
TEST_F(ReportProgramTest, ARefusedJobIsExplainedInTheSpoolersLastWords) {
  // The last line that has anything in it counts, so the blank ones after it are passed over. A
  // control byte is spelled out, as \x1B, and a line too long for the row loses its beginning,
  // which keeps the name of the kept job whole.
  const struct {
    std::string_view name;
    std::string said;
    std::string reason;  // a pattern for the line above the installation's message
  } refusals[] = {
      {"a control byte, blank lines after", R"(echo 'lp: queued'; printf 'lp: \033[7mno paper\n \n\n')",
       R"( *lp: \\x1B\[7mno paper; kept as SPOOL\.101\.[0-9]+-[0-9]+)"},
      // The spooler goes on undisturbed however much it says, as it would not if it waited for someone to read it.
      {"a long line after much else", R"(head -c 200000 /dev/zero | tr '\0' .; printf '%0300d the queue is full\n' 0)",
       R"(\.\.\.0+ the queue is full; kept as SPOOL\.101\.[0-9]+-[0-9]+)"},
  };
  join_network({.destination = "0"});
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    station.installation.spooler = office.write_script("spooler", "{ " + refusal.said + "; } >&2; exit 1");
    station.start<Roster>();
    EXPECT_THAT(station.row(25), HasSubstr("Check the printer."));
    EXPECT_THAT(station.row(24), testing::MatchesRegex(refusal.reason));
    station.type("<Esc>");
  }
}

TEST_F(ReportProgramTest, ASpoolerThatDoesNotFinishIsError24AndIsWaitedForAgainOnARetry) {
  join_network({.destination = "0"});
  // The job is small enough for a pipe, so it is the spooler's end that is waited for. Its second
  // of sleep outlasts the patience of 300 milliseconds, so at least one message appears.
  station.installation.spooler = office.write_script("spooler", R"sh(cd "$(dirname "$0")"; sleep 1; cat >> jobs)sh");
  station.printer_patience = kPatience;
  station.start<Roster>();
  EXPECT_THAT(station.row(25), HasSubstr("Check the printer."));
  EXPECT_THAT(kept_jobs(), ElementsAre(kRoster));

  while (station.waiting()) station.type("<Enter>");
  EXPECT_EQ(noted("jobs"), kRoster) << "the job went to the spooler once";
  EXPECT_THAT(kept_jobs(), testing::IsEmpty());
}

TEST_F(ReportProgramTest, ASpoolerThatReadsOnIsWaitedForWithoutAMessage) {
  // The roster is 216 bytes, so 40 at a time make six reads, each followed by a tenth of a second:
  // at least 0.6 seconds in all against a patience of 0.3.
  join_network({.destination = "0"});
  // A few bytes at a time, each read well within the patience, and the whole job well beyond it.
  station.installation.spooler = office.write_script("spooler", R"sh(cd "$(dirname "$0")"
    while [ "$(dd bs=40 count=1 status=none | tee -a jobs | wc -c)" -gt 0 ]; do sleep 0.1; done)sh");
  station.printer_patience = kPatience;
  station.start<Roster>();
  EXPECT_EQ(station.loaded(), "RCVPANEL");
  EXPECT_EQ(noted("jobs"), kRoster);
  EXPECT_THAT(kept_jobs(), testing::IsEmpty());
}

TEST_F(ReportProgramTest, ASpoolerGivenUpOnIsEndedAndItsJobKept) {
  join_network({.destination = "0"});
  // The number of the sleeping process is written under another name and then moved, so that
  // `sleeper` is complete as soon as it exists.
  station.installation.spooler = office.write_script(
      "spooler", R"sh(cd "$(dirname "$0")"; sleep 60 & echo $! > sleeper.new; mv sleeper.new sleeper; wait)sh");
  station.printer_patience = kPatience;
  station.start<Roster>();
  EXPECT_THAT(station.row(25), HasSubstr("Check the printer."));
  EXPECT_THAT(station.row(24), HasSubstr("has stopped reading the job; kept as SPOOL.101."));
  ASSERT_TRUE(eventually([&] { return file_exists(office.path("sleeper")); }));
  station.type("<Esc>");

  EXPECT_EQ(station.loaded(), "RCVPANEL");
  EXPECT_THAT(kept_jobs(), ElementsAre(kRoster));
  // Whatever the spooler started ends with it.
  EXPECT_TRUE(has_ended(lines_of(noted("sleeper")).at(0)));
}

TEST_F(ReportProgramTest, SpoolsTheJobAsWrittenWhateverIsPutUnderItsNameMeanwhile) {
  join_network({.destination = "0"});
  std::ofstream(office.path("private")) << "not for the printer\n";
  // While the report is still running, the job's name is made to lead to another text. The roster
  // can then reach the spooler only if the program goes by the file it has open and not by the
  // name.
  station.at_poll(3, [&] {
    for (const auto& file : std::filesystem::directory_iterator(office.books_path())) {
      if (!file.path().filename().string().starts_with("SPOOL.")) continue;
      std::filesystem::rename(file.path(), office.path("moved"));
      std::filesystem::create_symlink(office.path("private"), file.path());
    }
  });
  station.start<Roster>();
  EXPECT_EQ(noted("jobs"), kRoster);
}

TEST_F(ReportProgramTest, MoreThan255CopiesAreAnErrorOnlyWhereThereIsACapture) {
  station.settings->net_mode = 2;
  // Destination 1 with 256 copies. With net_mode 2 the number is passed over and the chain gets no
  // capture; with net_mode 1 it is an error.
  station.chain.report_options = "1256";
  station.start<Roster>();
  EXPECT_EQ(station.loaded(), "RCVPANEL");
  EXPECT_THAT(station.chain.to_text(), Not(HasSubstr("CAPTURE")));

  station.settings->net_mode = 1;
  station.chain.report_options = "1256";
  station.start<Roster>();
  EXPECT_TRUE(station.shows("Error 5 "));
}

}  // namespace
}  // namespace kavlo
