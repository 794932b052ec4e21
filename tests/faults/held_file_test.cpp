// A data file that another workstation holds, for as long as it pleases: real programs wait for it on a terminal of
// their own, and say so.

#include <chrono>
#include <optional>

#include "datafiles/records/artrans.h"
#include "platform/clock.h"
#include "runtime/handler/database.h"
#include "tests/faults/fault.h"

namespace kavlo {
namespace {

using std::chrono::steady_clock;
using testing::HasSubstr;
using testing::Not;

std::string waiting_for(std::string_view held) { return join("Another workstation is using ", held, "; waiting."); }

// What the operator sees well within a tenth of a second; a busy machine that runs the tests side by side is allowed
// more.
constexpr auto kAtOnce = std::chrono::seconds(2);

// Another workstation's hold on ARTRANS, taken straight through SQLite.
struct Hold {
  std::string_view name;
  std::string_view statements;  // to take it
  std::string_view held;        // what a change of the transaction patch screen waits for
  std::string_view request;     // and what it is doing
};

// A change is locked out file by file, but a reader of any of its files holds up its saving.
const Hold kWriting{"writing", "BEGIN IMMEDIATE", "ARTRANS", "lock for a change"};
const Hold kReading{"reading", "BEGIN; SELECT count(*) FROM header", "ARHIST, ARTRANS or ARTRSHST", "save"};
const Hold kWholly{"holding wholly", "BEGIN EXCLUSIVE", "ARTRANS", "open"};

class HeldFileTest : public testing::Test {
 protected:
  HeldFileTest() {
    Artrans line("C0007000012612261201     100.001200.004000.00          OPosters");
    line.tail_mark = kLiveTailMark;
    charge = line.record();
    office.load("ARTRANS", {charge});
    office.load("ARCTLGL", {" 2612"});
  }

  void hold(const Hold& how) {
    holder.emplace(office.books_path("ARTRANS.DAT"), "ARTRANS", LockWaiting{});
    holder->execute(std::string(how.statements));
  }

  void let_go() { holder.reset(); }

  // The transaction patch screen, on the charge, up to the question whether to delete it.
  std::unique_ptr<Process> txnpatch_deleting() {
    const Environment environment{{"KAVLO_SUPPORT_OPERATOR", "101"}, {"KAVLO_TXNPATCH_CONSTANT", "0"}};
    auto txnpatch = std::make_unique<Process>(office, "TXNPATCH", office.sign_on(), environment);
    txnpatch->type(join(" A", SystemClock().now().dd(), "Z<Enter>"));
    txnpatch->type("<F4>C<F9>");
    EXPECT_TRUE(txnpatch->shows("Posters"));
    txnpatch->type("<F3>");
    EXPECT_TRUE(txnpatch->shows("Should I delete this record?"));
    return txnpatch;
  }

  Office office;
  std::string charge;
  std::optional<Database> holder;
};

// Whether the file is held for writing or is being read, the delete has to wait, at the lock or at the save.
TEST_F(HeldFileTest, AChangeWaitsWithAMessageAndEscGivesUpAtOnceWithNothingWritten) {
  for (const Hold& how : {kWriting, kReading}) {
    SCOPED_TRACE(how.name);
    const auto txnpatch = txnpatch_deleting();
    hold(how);
    txnpatch->type("Y");
    ASSERT_TRUE(txnpatch->shows(waiting_for(how.held)));
    EXPECT_TRUE(txnpatch->shows("Trans desc    Posters"));  // the screen beneath stays

    const auto pressed = steady_clock::now();
    txnpatch->type("<Esc>");
    ASSERT_TRUE(txnpatch->shows("Error 68"));
    EXPECT_LT(steady_clock::now() - pressed, kAtOnce);
    const Lines report{"Another workstation is holding the file.", "The wait for it was given up.",
                       join("File:     ", how.held), join("Request:  ", how.request)};
    for (const std::string& text : report) EXPECT_TRUE(txnpatch->shows(text));
    EXPECT_THAT(txnpatch->screen(), Not(HasSubstr("locked")));
    let_go();
    EXPECT_EQ(office.dump("ARTRANS"), Lines{charge});

    txnpatch->type(" ");
    txnpatch->finish();
    EXPECT_EQ(txnpatch->loaded(), "RCVPANEL");
  }
}

TEST_F(HeldFileTest, AChangeGoesOnWhenTheFileIsLetGo) {
  for (const Hold& how : {kWriting, kReading}) {
    SCOPED_TRACE(how.name);
    if (office.dump("ARTRANS").empty()) office.load("ARTRANS", {charge});
    const auto txnpatch = txnpatch_deleting();
    hold(how);
    txnpatch->type("Y");
    ASSERT_TRUE(txnpatch->shows(waiting_for(how.held)));

    let_go();
    EXPECT_TRUE(txnpatch->wait_until([&] { return txnpatch->screen().find("Another") == std::string::npos; }));
    EXPECT_TRUE(txnpatch->wait_until([&] { return office.dump("ARTRANS").empty(); }));
    EXPECT_TRUE(txnpatch->shows("Trans Type    _"));
    txnpatch->type("<Esc>");
    EXPECT_EQ(txnpatch->finish(), EXIT_SUCCESS);
  }
}

// The balancing program saves into five files, too many to name on the status line.
TEST_F(HeldFileTest, ASaveIntoManyFilesWaitsWithAShorterMessageAndNamesThemAllInTheError) {
  office.load("ARINVBAL", {"000700001      40.00261201"});
  const Lines balances = office.dump("ARINVBAL");
  Process rebalinv(office, "REBALINV", office.sign_on());
  rebalinv.type("E<F4>7<Enter>1<F9><F2><Enter>100");
  hold(kReading);
  rebalinv.type("<F9>");
  ASSERT_TRUE(rebalinv.shows(waiting_for("a file of this change")));

  rebalinv.type("<Esc>");
  EXPECT_TRUE(rebalinv.shows("File:     ARHIST, ARINVBAL, ARTRANS, ARTRSHST or ARUFIX"));
  EXPECT_TRUE(rebalinv.shows("Request:  save"));
  let_go();
  EXPECT_EQ(office.dump("ARINVBAL"), balances);
}

// A report that starts on a file held wholly cannot even read it. While it waits, its screen is kept up to date.
TEST_F(HeldFileTest, AReportThatWaitsToStartIsRedrawnAndEndsAtOnceOnCtrlC) {
  for (const bool after_the_message : {true, false}) {
    SCOPED_TRACE(after_the_message ? "after the message" : "before the message");
    hold(kWholly);
    ChainBlock chain = office.sign_on();
    chain.report_options = "P";
    Process daybook(office, "DAYBOOK", chain);
    if (after_the_message) {
      ASSERT_TRUE(daybook.shows(waiting_for(kWholly.held)));
      EXPECT_TRUE(daybook.shows("<Esc>=Give up"));
      daybook.resize(24, 80);
      EXPECT_TRUE(daybook.shows("at least 80 x 25"));
      daybook.resize(25, 80);
      EXPECT_TRUE(daybook.shows(waiting_for(kWholly.held)));
    } else {
      ASSERT_TRUE(daybook.settle());
    }

    const auto pressed = steady_clock::now();
    daybook.type("<Ctrl-C>");
    EXPECT_EQ(daybook.finish(), EXIT_FAILURE);
    EXPECT_LT(steady_clock::now() - pressed, kAtOnce);
    EXPECT_EQ(daybook.loaded(), "");
    EXPECT_TRUE(daybook.terminal_restored());
    EXPECT_FALSE(office.has_file("ARJRN101"));
    let_go();
  }
}

TEST_F(HeldFileTest, AReportThatIsGivenUpOnNamesTheFileAndGoesBackToTheMenu) {
  hold(kWholly);
  ChainBlock chain = office.sign_on();
  chain.report_options = "P";
  Process daybook(office, "DAYBOOK", chain);
  ASSERT_TRUE(daybook.shows(waiting_for(kWholly.held)));
  daybook.type("<Esc>");
  for (const char* text : {"Error 68", "The wait for it was given up.", "File:     ARTRANS", "Request:  open"}) {
    EXPECT_TRUE(daybook.shows(text));
  }
  let_go();
  daybook.type(" ");
  daybook.finish();
  EXPECT_EQ(daybook.loaded(), "RCVPANEL");
  EXPECT_EQ(office.printed(), "");
}

// The same operator's other window is making the journal's work file. A wait that is given up names the work file as
// it is in the books; a lock file that can no longer be locked, while the program tries again, is what to mend.
TEST_F(HeldFileTest, AWaitForAWorkFileThatEndsInAnErrorNamesWhatToMend) {
  const Descriptor other_window = Descriptor::open_own(office.books_path("ARJRN101.LOCK"), Writing::kInPlace);
  ASSERT_TRUE(take_alone(other_window));
  ChainBlock chain = office.sign_on();
  chain.report_options = "P";
  for (const bool given_up : {true, false}) {
    SCOPED_TRACE(given_up ? "given up" : "the locks lost");
    const Fault lost(office, "lockio", 1);
    Process daybook(office, "DAYBOOK", chain, lost.environment());
    ASSERT_TRUE(daybook.shows(waiting_for("ARJRN101")));
    if (given_up) {
      daybook.type("<Esc>");
    } else {
      lost.arm();
    }
    const Lines report = given_up ? Lines{"Error 68", "The wait for it was given up.", "File:     ARJRN101"}
                                  : Lines{"Error 57", "It cannot be locked: Input/output error.",
                                          join("File:     ", office.books_path("ARJRN101.LOCK"))};
    for (const std::string& text : report) EXPECT_TRUE(daybook.shows(text));
    EXPECT_TRUE(daybook.shows("Request:  create"));
    daybook.type(" ");
    daybook.finish();
    EXPECT_EQ(daybook.loaded(), "RCVPANEL");
  }
}

// A network file system may keep flock's locks as its own byte-range locks, which are had only on a file that is open
// for writing; one that keeps no locks leaves the work unguarded, as it leaves everybody's.
TEST_F(HeldFileTest, AWorkFileThatTheOtherWindowIsMakingIsWaitedForWhereverTheLocksAreKept) {
  const Descriptor other_window = Descriptor::open_lock(office.books_path("ARJRN101.LOCK"));
  ASSERT_TRUE(take_alone(other_window));
  ChainBlock chain = office.sign_on();
  chain.report_options = "P";
  for (const bool kept : {true, false}) {
    SCOPED_TRACE(kept ? "kept as byte-range locks" : "not kept");
    const Fault network(office, kept ? "nfs" : "nolocks", 1);
    network.arm();
    Process daybook(office, "DAYBOOK", chain, network.environment());
    if (kept) {
      ASSERT_TRUE(daybook.shows(waiting_for("ARJRN101")));
      daybook.type("<Esc>");
      EXPECT_TRUE(daybook.shows("Error 68"));
      daybook.type(" ");
    }
    EXPECT_EQ(daybook.finish(), 0);
    EXPECT_EQ(daybook.loaded(), "RCVPANEL");
    EXPECT_EQ(office.printed().empty(), kept);
  }
}

}  // namespace
}  // namespace kavlo
