// A repair that goes wrong at any one of its writes and syncs leaves all files wholly as before or wholly as after.

#include <map>
#include <memory>

#include "datafiles/records/artrans.h"
#include "datafiles/records/arufix.h"
#include "platform/clock.h"
#include "tests/faults/fault.h"

namespace kavlo {
namespace {

using Contents = std::map<std::string, Lines>;

struct Repair {
  std::string name;
  std::string program;
  std::string keys;  // from the entry bar to the last key before the writing
  // Typed only after the fault is armed, so that the calls made while the screens are being filled
  // in are not counted.
  std::string last_key;
};

std::vector<Repair> repairs() {
  return {
      {"Save", "REBALINV", "<F4>7<Enter>1<F9><F2><Enter><Enter><Enter>60", "<F9>"},
      {"Delete", "REBALINV", "<F4>7<Enter>1<F9><F3>", "Y"},
      {"Change", "TXNPATCH", "<F4>R<F9><F2><Enter><Enter>2", "<F9>"},
  };
}

// The calls are shared out among this many tests, which can run side by side.
constexpr int kShares = 4;

class InterruptedRepairTest : public testing::TestWithParam<std::tuple<Repair, std::string, int>> {
 protected:
  InterruptedRepairTest() {
    Artrans charge("C0007000012612261201     100.001200.004000.00          OPosters");
    Artrans receipt("R0007000012612261210      50.001010.001200.000441100021RThank you");
    charge.tail_mark = receipt.tail_mark = kLiveTailMark;
    office.load("ARTRANS", {charge.record(), receipt.record()});
    office.load("ARINVBAL", {"000700001      40.00261201"});
    office.load("ARTRSHST", {"R0007000012612261210      50.001010.001200.0004411        00021"});
    office.load("ARHIST", {"00070441126121000001      75.00      50.00     100.00261200021"});
    office.load("ARUFIX", {});
    // Every run starts from this copy, since a run changes the books or may leave them half
    // repaired.
    std::filesystem::copy(office.books_path(), office.path("pristine"));
  }

  // Reading them is also the test that the next program can open them without help.
  [[nodiscard]] Contents contents() const {
    Contents files;
    for (const char* name : {"ARTRANS", "ARINVBAL", "ARTRSHST", "ARHIST"}) files[name] = office.dump(name);
    for (const std::string& record : office.dump("ARUFIX")) {
      Arufix audit;
      audit.set_record(record);
      // These depend on when the run took place. Left in, they would make two runs of the same
      // repair compare as different.
      audit.change_date = audit.change_time = "";
      files["ARUFIX"].push_back(audit.record());
    }
    return files;
  }

  // On fresh books, up to the moment after the last key.
  std::unique_ptr<Process> start_repair(const Fault& fault) {
    std::filesystem::remove_all(office.books_path());
    std::filesystem::copy(office.path("pristine"), office.books_path());

    const Repair& repair = std::get<Repair>(GetParam());
    Environment environment = fault.environment();
    environment.insert({{"KAVLO_SUPPORT_OPERATOR", "101"}, {"KAVLO_TXNPATCH_CONSTANT", "0"}});
    auto process = std::make_unique<Process>(office, repair.program, office.sign_on(), environment);
    process->type(repair.program == "REBALINV" ? "E" : join(" A", SystemClock().now().dd(), "Z<Enter>"));
    process->type(repair.keys);
    // The program must be idle before the fault is armed. Otherwise calls still under way from the
    // earlier keys could be counted, and the same call number would fall at a different point from
    // run to run.
    process->settle();
    fault.arm();
    process->type(repair.last_key);
    process->settle();
    return process;
  }

  // Gives whether the program told of an error.
  bool repair_with(const Fault& fault) { return start_repair(fault)->screen().find("Error ") != std::string::npos; }

  Office office;
};

TEST_P(InterruptedRepairTest, HappensWhollyOrNotAtAll) {
  const auto& [repair, kind, share] = GetParam();
  const Contents before = contents();
  // No repair makes a million calls, so this fault never strikes and the run shows what the
  // finished repair looks like.
  ASSERT_FALSE(repair_with(Fault(office, kind, 1'000'000)));
  const Contents after = contents();
  // If the repair changed nothing, before and after would be equal and the comparison below would
  // prove nothing.
  for (const char* name : {"ARTRANS", "ARTRSHST", "ARHIST"}) ASSERT_NE(after.at(name), before.at(name)) << name;

  int undone = 0;
  // Share 1 tries calls 1, 5, 9 and so on, share 2 tries 2, 6, 10, so the four shares together
  // cover every call once.
  for (int call = share; !HasFailure(); call += kShares) {
    SCOPED_TRACE("call " + std::to_string(call));
    // Making the fault removes the trigger left by the previous round, so the new program counts
    // nothing until it is armed.
    const Fault fault(office, kind, call);
    const bool reported = repair_with(fault);
    // The repair made fewer calls than this number, so every call of this share has been tried.
    if (!fault.has_struck()) break;

    const Contents found = contents();
    ASSERT_THAT(found, testing::AnyOf(before, after));
    // A fault may strike when the repair already stands, and then no error is demanded. Only a
    // repair that was undone must be reported, except after a kill, which leaves no program to
    // report it.
    if (found != before) continue;
    ++undone;
    EXPECT_TRUE(reported || kind == "kill") << "the failure passed for success";
  }
  // Without this, a fault that never struck would end the loop at once and the test would pass
  // having tried nothing.
  EXPECT_GT(undone, 5);
}

std::string test_name(const testing::TestParamInfo<InterruptedRepairTest::ParamType>& test) {
  return join(std::get<Repair>(test.param).name, '_', std::get<std::string>(test.param), '_',
              std::to_string(std::get<int>(test.param)));
}

// Three repairs, three kinds and four shares make 36 tests. Range leaves out its end, hence the +
// 1.
INSTANTIATE_TEST_SUITE_P(, InterruptedRepairTest,
                         testing::Combine(testing::ValuesIn(repairs()), testing::Values("kill", "error", "full"),
                                          testing::Range(1, kShares + 1)),
                         test_name);

// Ctrl-C, a hang-up or a termination signal in the middle of the writing.
class SignalledRepairTest : public InterruptedRepairTest {};

// Unlike the other faults, the signal lets the call go on, so the books must always match the
// finished repair and never the state before it.
TEST_P(SignalledRepairTest, HappensWhollyAndThenEndsTheProgramWithoutLoadingAnother) {
  const int share = std::get<int>(GetParam());
  ASSERT_FALSE(repair_with(Fault(office, "term", 1'000'000)));
  const Contents after = contents();

  int signalled = 0;
  for (int call = share; !HasFailure(); call += kShares) {
    SCOPED_TRACE("call " + std::to_string(call));
    const Fault fault(office, "term", call);
    // The process is kept, not just its screen, because its exit status, the program it loaded and
    // its terminal are checked below.
    const std::unique_ptr<Process> process = start_repair(fault);
    if (!fault.has_struck()) break;

    ++signalled;
    EXPECT_EQ(process->finish(), EXIT_FAILURE);
    EXPECT_EQ(process->loaded(), "");
    EXPECT_TRUE(process->terminal_restored());
    ASSERT_EQ(contents(), after);
  }
  EXPECT_GT(signalled, 5);
}

INSTANTIATE_TEST_SUITE_P(, SignalledRepairTest,
                         testing::Combine(testing::ValuesIn(repairs()), testing::Values("term"),
                                          testing::Range(1, kShares + 1)),
                         test_name);

}  // namespace
}  // namespace kavlo
