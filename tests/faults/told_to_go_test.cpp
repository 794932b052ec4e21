// Ctrl-C, a hang-up and the termination signals, sent to real programs on a terminal of their own.

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <thread>

#include "datafiles/records/artrans.h"
#include "platform/files.h"
#include "report/print_capture.h"
#include "tests/faults/fault.h"

namespace kavlo {
namespace {

struct Ending {
  std::string_view name;
  std::function<void(Process&)> end;
};

const Ending kEndings[] = {
    {"Ctrl-C", [](Process& program) { program.type("<Ctrl-C>"); }},
    {"SIGTERM", [](Process& program) { kill(program.pid(), SIGTERM); }},
    {"SIGQUIT", [](Process& program) { kill(program.pid(), SIGQUIT); }},
    {"SIGHUP", [](Process& program) { kill(program.pid(), SIGHUP); }},
    {"hang-up", [](Process& program) { program.hang_up(); }},
};

std::string charge(std::string_view invoice) {
  Artrans line(join("C0007", invoice, "2612261201     100.001200.004000.00          OPosters"));
  line.tail_mark = kLiveTailMark;
  return line.record();
}

class ToldToGoTest : public testing::Test {
 protected:
  // Longer than a pipe holds, so that a printer that takes nothing stops it.
  void print_a_long_journal() {
    Lines charges;
    for (int invoice = 1; invoice <= 2000; ++invoice)
      charges.push_back(charge(right_aligned(std::to_string(invoice), 5, '0')));
    office.load("ARTRANS", charges);
    office.load("ARCTLGL", {" 2612"});
    chain.report_options = "P";
  }

  Office office;
  ChainBlock chain = office.sign_on();
};

// Invoice 2 has lines but no balance record, so it has a placeholder for as long as the program runs. Were one left
// behind, the master listing would no longer stop at that invoice.
TEST_F(ToldToGoTest, TheBalancingProgramTakesItsPlaceholdersAndItsWorkFileAlong) {
  office.load("ARTRANS", {charge("00001"), charge("00002")});
  office.load("ARINVBAL", {"000700001     100.00261201"});
  const Lines balances = office.dump("ARINVBAL");

  for (const auto& [name, end] : kEndings) {
    SCOPED_TRACE(name);
    Process rebalinv(office, "REBALINV", chain);
    rebalinv.type("E<F4>7<Enter>2<F9>");
    ASSERT_TRUE(rebalinv.shows("Posters"));
    ASSERT_NE(office.dump("ARINVBAL"), balances);
    ASSERT_TRUE(office.has_file("ARFIX101"));

    end(rebalinv);
    EXPECT_EQ(rebalinv.finish(), EXIT_FAILURE);
    EXPECT_EQ(office.dump("ARINVBAL"), balances);
    EXPECT_FALSE(office.has_file("ARFIX101"));
    EXPECT_EQ(rebalinv.loaded(), "");
    EXPECT_TRUE(name == "hang-up" || rebalinv.terminal_restored());
  }
}

// The journal is told to go while it fills its work file, and stops before it prints anything.
TEST_F(ToldToGoTest, AReportStopsWhereItIsAndLeavesNoWorkFile) {
  print_a_long_journal();

  const Fault fault(office, "term", 40);
  fault.arm();
  Process daybook(office, "DAYBOOK", chain, fault.environment());
  EXPECT_EQ(daybook.finish(), EXIT_FAILURE);
  EXPECT_TRUE(fault.has_struck());
  EXPECT_FALSE(office.has_file("ARJRN101"));
  EXPECT_EQ(office.printed(), "");
  EXPECT_EQ(daybook.loaded(), "");
  EXPECT_TRUE(daybook.terminal_restored());
}

// A printer that takes nothing holds the journal for half a minute before its message; told to go, it goes at once.
TEST_F(ToldToGoTest, AReportHeldByAPrinterThatTakesNothingGoesAtOnce) {
  print_a_long_journal();

  for (const bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "a printer that takes nothing" : "a printer that nobody opens");
    std::filesystem::remove(office.path("printer"));
    ASSERT_EQ(mkfifo(office.path("printer").c_str(), 0600), 0);
    std::optional<Descriptor> printer;
    if (opened) printer.emplace(office.path("printer"), O_RDONLY | O_NONBLOCK);

    Process daybook(office, "DAYBOOK", chain);
    ASSERT_TRUE(daybook.settle());
    const auto told = std::chrono::steady_clock::now();
    kill(daybook.pid(), SIGTERM);
    EXPECT_EQ(daybook.finish(), EXIT_FAILURE);
    EXPECT_LT(std::chrono::steady_clock::now() - told, std::chrono::seconds(5));
    EXPECT_FALSE(office.has_file("ARJRN101"));
    EXPECT_EQ(daybook.loaded(), "");
    EXPECT_TRUE(daybook.terminal_restored());
  }
}

// Told to go halfway through a report to the screen, the journal leaves the operator's last whole report in place.
TEST_F(ToldToGoTest, AReportToTheScreenThatIsCutOffKeepsTheLastWholeOne) {
  print_a_long_journal();
  chain.report_options = "S";
  const std::string last_report = "The last whole report\n";
  std::ofstream(office.books_path("REPORT.101")) << last_report;

  for (const int write : {1, 3}) {
    SCOPED_TRACE(write == 1 ? "at its first piece" : "at its third");
    const Fault fault(office, "term", write, "REPORT.101.new");
    fault.arm();
    Process daybook(office, "DAYBOOK", chain, fault.environment());
    EXPECT_EQ(daybook.finish(), EXIT_FAILURE);
    EXPECT_TRUE(fault.has_struck());
    EXPECT_TRUE(read_file(office.books_path("REPORT.101")) == last_report) << "The last report was replaced";
    for (const auto& entry : std::filesystem::directory_iterator(office.books_path())) {
      EXPECT_FALSE(entry.path().filename().string().starts_with("REPORT.101.")) << entry.path();
    }
    EXPECT_EQ(daybook.loaded(), "");
  }
}

// A slow printer that another printout may use next: what this one leaves on it ends on a line of the journal, says
// that it was cut off, and ejects the page. The printer is a pipe that holds a few lines at a time.
TEST_F(ToldToGoTest, APrintoutCutOffOnASlowPrinterEndsOnAWholeLineThatSaysSoAndEjectsThePage) {
  print_a_long_journal();
  Process whole(office, "DAYBOOK", chain, {{"KAVLO_PRINTER", office.path("whole")}});
  ASSERT_EQ(whole.finish(), 0);
  const std::regex printed_at("[0-9]{2}[A-Z]{3}[0-9]{2}  [0-9]{2}:[0-9]{2}");
  std::set<std::string> journal_lines;
  for (const std::string& line : lines_of(read_file(office.path("whole")).value_or("")))
    journal_lines.insert(std::regex_replace(line, printed_at, "<when>"));

  std::filesystem::remove(office.path("printer"));
  ASSERT_EQ(mkfifo(office.path("printer").c_str(), 0600), 0);
  const Descriptor printer(office.path("printer"), O_RDONLY | O_NONBLOCK);
  ASSERT_GT(fcntl(printer.number(), F_SETPIPE_SZ, 4096), 0);
  const Fault fault(office, "term", 5, "printer");
  fault.arm();
  Process daybook(office, "DAYBOOK", chain, fault.environment());
  std::string paper;
  const auto take_paper = [&] {
    char bytes[512];  // a slow printer's worth
    const ssize_t count = read(printer.number(), bytes, sizeof bytes);
    paper.append(bytes, std::max<ssize_t>(count, 0));
    return count > 0;
  };
  // The end of the printout is the printer let go; what the pipe still holds then is read after.
  EXPECT_TRUE(daybook.wait_until([&] {
    take_paper();
    pollfd end{.fd = printer.number(), .events = POLLIN, .revents = 0};
    return poll(&end, 1, 0) > 0 && (end.revents & POLLHUP) != 0;
  }));
  EXPECT_EQ(daybook.finish(), EXIT_FAILURE);
  while (take_paper()) continue;
  EXPECT_TRUE(fault.has_struck());

  const std::string ending = "\n*****  PRINTING CUT OFF: THE PROGRAM WAS ENDED *****\n<end>\f\n";
  ASSERT_THAT(paper, testing::EndsWith(ending));
  const Lines lines = lines_of(paper.substr(0, paper.size() - ending.size() + 1));
  EXPECT_GT(lines.size(), 10U);
  for (const std::string& line : lines)
    EXPECT_TRUE(journal_lines.contains(std::regex_replace(line, printed_at, "<when>"))) << '"' << line << '"';
  EXPECT_FALSE(office.has_file("ARJRN101"));
}

// How a program that is told to go learns it, in the life of a job for the spooler.
enum class Told {
  kAtTheJob,      // by the fault, at a call on the job's file, before any spooler has it
  kAtWork,        // once the spooler has left its cue, while it has the job
  kAtTheMessage,  // at the printer message that names the kept job, once the spooler is given `go`
};

struct JobMoment {
  std::string_view name;
  std::string_view program;  // the journal, or the list of removed receipts, whose job ends in one write and a sync
  std::string spooler;       // what it does once it has noted its start
  Told told;
  int call = 0;             // kAtTheJob: which call on the job's file
  std::string_view cue;     // kAtWork: the file that the spooler leaves to say that it has got so far
  std::string_view prompt;  // kAtTheMessage: the message, up to the kept job's name
  bool patience_runs_out;   // the spooler reads nothing for longer than the printer's patience
  bool started;             // a spooler was started, once
  bool kept;                // the job stays in the books
  bool job_whole = true;    // and the report reached its end in it
};

const JobMoment kJobMoments[] = {
    {.name = "BeforeTheJobIsHandedOver",
     .program = "DAYBOOK",
     .spooler = "cat > /dev/null",
     .told = Told::kAtTheJob,
     .call = 1,
     .started = false,
     .kept = true,
     .job_whole = false},
    {.name = "AtTheJobsLastWrite",
     .program = "PURGLIST",
     .spooler = "cat > /dev/null",
     .told = Told::kAtTheJob,
     .call = 1,
     .started = false,
     .kept = true},
    {.name = "AtTheJobsSync",
     .program = "PURGLIST",
     .spooler = "cat > /dev/null",
     .told = Told::kAtTheJob,
     .call = 2,
     .started = false,
     .kept = true},
    {.name = "WhileTheSpoolerReads",
     .program = "DAYBOOK",
     .spooler = R"sh(while [ "$(dd bs=512 count=1 status=none | wc -c)" -gt 0 ]; do sleep 0.2; done)sh",
     .told = Told::kAtWork,
     .cue = "starts",
     .started = true,
     .kept = true},
    {.name = "ASpoolerThatHasReadTheJobAndTakesItAMomentLater",
     .program = "DAYBOOK",
     .spooler = R"sh(cat > /dev/null; touch "$(dirname "$0")/read"; sleep 0.5)sh",
     .told = Told::kAtWork,
     .cue = "read",
     .started = true,
     .kept = false},
    {.name = "ASpoolerThatHangs",
     .program = "DAYBOOK",
     .spooler = "sleep 60",
     .told = Told::kAtWork,
     .cue = "starts",
     .started = true,
     .kept = true},
    {.name = "AtTheMessageAfterARefusal",
     .program = "DAYBOOK",
     .spooler = R"(cat > /dev/null; echo 'lp: Destination "front" is not accepting jobs.' >&2; exit 1)",
     .told = Told::kAtTheMessage,
     .prompt = "lp: Destination \"front\" is not accepting jobs.; kept as ",
     .started = true,
     .kept = true},
    // A spooler that waits on a busy print server, and has the job taken after all once the message is up.
    {.name = "AtTheMessageAfterASpoolerThatStoppedReading",
     .program = "DAYBOOK",
     .spooler = R"sh(until [ -e "$(dirname "$0")/go" ]; do sleep 0.05; done; cat > /dev/null)sh",
     .told = Told::kAtTheMessage,
     .prompt = "has stopped reading the job; kept as ",
     .patience_runs_out = true,
     .started = true,
     .kept = false},
};

void PrintTo(const JobMoment& moment, std::ostream* out) { *out << moment.name; }

// A spooler that ends on its own is looked at long enough to hear whether it took the job, but no longer.
constexpr std::chrono::seconds kGoneWithin{8};

class ToldToGoWithAJobTest : public ToldToGoTest, public testing::WithParamInterface<JobMoment> {
 protected:
  ToldToGoWithAJobTest() {
    print_a_long_journal();
    office.load("ARAUDIT", {"03102612261204     -20.101200.000100.004411 00022"});
    SharedSettings settings = Office::standard_settings();
    settings.net_mode = 1;
    chain.shared_settings = settings.pack();
    chain.report_options = "0";
    PrintCapture(chain).lpt_capture(PrintCapture::Switch::kStart);
  }

  // A spooler that notes each start, and ignores SIGTERM from its first instruction on: the report program is started
  // with SIGTERM blocked, and so is every spooler that it starts, until env has the signal ignored. So a start is seen
  // however soon the spooler is told to end, and only a kill ends it.
  [[nodiscard]] std::string write_spooler(std::string_view commands) const {
    const std::string spooler = office.path("spooler");
    std::ofstream(spooler) << "#!/usr/bin/env -S --ignore-signal=TERM /bin/sh\n"
                           << R"sh(echo $$ >> "$(dirname "$0")/starts")sh" << '\n'
                           << commands << '\n';
    std::filesystem::permissions(spooler, std::filesystem::perms::owner_all);
    return spooler;
  }

  std::unique_ptr<Process> start(std::string_view program, Environment environment) {
    sigset_t term;
    sigset_t before;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &term, &before);
    auto run = std::make_unique<Process>(office, std::string(program), chain, std::move(environment));
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return run;
  }

  // Whether a process group is gone within a few seconds.
  static bool has_ended(pid_t group) {
    for (int look = 0; look < 500; ++look, std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
      if (kill(group, 0) != 0) return true;
    }
    return false;
  }

  [[nodiscard]] Lines spooler_starts() const { return lines_of(read_file(office.path("starts")).value_or("")); }

  [[nodiscard]] Lines kept_jobs() const {
    Lines jobs;
    for (const auto& entry : std::filesystem::directory_iterator(office.books_path())) {
      if (entry.path().filename().string().starts_with("SPOOL.")) jobs.push_back(entry.path().filename());
    }
    return jobs;
  }
};

// A job that went to no spooler before the program was told to go goes to none: nobody would be left to hear whether
// it was taken. A spooler that has it is given a few seconds to say: a job taken goes from the books, and one refused
// or not taken by then stays there, under the name that a message gave it, for the operator to print.
TEST_P(ToldToGoWithAJobTest, HandsTheJobToNoFurtherSpoolerAndKeepsWhatNoneTook) {
  const JobMoment& moment = GetParam();
  Environment environment{
      {"KAVLO_QUEUES", "front"},
      {"KAVLO_SPOOLER", write_spooler(moment.spooler)},
  };
  const bool faulty = moment.told == Told::kAtTheJob || moment.patience_runs_out;
  const Fault fault = moment.patience_runs_out ? Fault(office, "leap", kPrinterPatience.count())
                                               : Fault(office, "hup", moment.call, "SPOOL.");
  if (faulty) environment.merge(fault.environment());
  if (moment.told == Told::kAtTheJob) fault.arm();

  const std::unique_ptr<Process> run = start(moment.program, environment);
  std::string kept_as;
  if (moment.told != Told::kAtTheJob) {
    ASSERT_TRUE(run->wait_until([&] { return !spooler_starts().empty(); }));
    if (moment.patience_runs_out) fault.arm();
  }
  if (moment.told == Told::kAtWork) {
    ASSERT_TRUE(run->wait_until([&] { return file_exists(office.path(std::string(moment.cue))); }));
  }
  if (moment.told == Told::kAtTheMessage) {
    ASSERT_TRUE(run->shows(moment.prompt));
    const std::string screen = run->screen();
    const std::size_t name = screen.find(moment.prompt) + moment.prompt.size();
    kept_as = screen.substr(name, screen.find_first_of(" \n", name) - name);
    std::ofstream(office.path("go")) << "";
  }
  const auto told = std::chrono::steady_clock::now();
  if (moment.told != Told::kAtTheJob) kill(run->pid(), SIGHUP);
  EXPECT_EQ(run->finish(), EXIT_FAILURE);
  EXPECT_LT(std::chrono::steady_clock::now() - told, kGoneWithin);
  EXPECT_EQ(run->loaded(), "");
  if (faulty) {
    EXPECT_TRUE(fault.has_struck());
  }

  const Lines starts = spooler_starts();
  EXPECT_EQ(starts.size(), moment.started ? 1U : 0U) << "a spooler was handed the job again";
  for (const std::string& spooler : starts) {
    EXPECT_TRUE(has_ended(-std::stoi(spooler))) << "spooler " << spooler << ", or what it started, is still there";
  }
  const Lines jobs = kept_jobs();
  ASSERT_EQ(jobs.size(), moment.kept ? 1U : 0U)
      << "a job that the spooler took is kept, or one that it did not is lost";
  if (moment.kept) {
    if (!kept_as.empty()) {
      EXPECT_EQ(jobs.front(), kept_as);
    }
    const std::string job = read_file(office.books_path(jobs.front())).value_or("");
    EXPECT_FALSE(job.empty());
    EXPECT_EQ(job.ends_with("<end>\f\n"), moment.job_whole);
  }
  EXPECT_FALSE(office.has_file("ARJRN101"));
  // Nothing is forgotten that did not reach a spooler.
  EXPECT_EQ(office.dump("ARAUDIT").size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(, ToldToGoWithAJobTest, testing::ValuesIn(kJobMoments),
                         [](const auto& moment) { return std::string(moment.param.name); });

}  // namespace
}  // namespace kavlo
