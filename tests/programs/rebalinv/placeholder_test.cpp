// The balancing program's placeholders, with two workstations on one set of books, each a real program on a terminal
// of its own.

#include <csignal>
#include <memory>

#include "platform/clock.h"
#include "tests/support/process.h"

namespace kavlo {
namespace {

using testing::ElementsAre;

class PlaceholderTest : public testing::Test {
 protected:
  // Two invoices without a balance record.
  PlaceholderTest() {
    office.load("CLIENT", {"0230Copperline Bicycles"});
    office.load("ARTRANS", {"C0230240952611261109    6280.00", "C0230240962611261110     100.00"});
  }

  static std::string placeholder(std::string_view invoice) { return join("0230", invoice, blanks(45), "****"); }

  // Operator 101 at the balancing program, which has added its placeholders.
  [[nodiscard]] std::unique_ptr<Process> start_balancing() const {
    auto rebalinv = std::make_unique<Process>(office, "REBALINV", office.sign_on());
    rebalinv->type("E");
    EXPECT_TRUE(rebalinv->shows("AR BALANCE PROGRAM"));
    EXPECT_THAT(office.dump("ARINVBAL"), ElementsAre(placeholder("24095"), placeholder("24096")));
    return rebalinv;
  }

  // The support operator gives invoice 24095 its date and balance at the balance patch screen, and leaves.
  void patch_balance() const {
    SharedSettings support = Office::standard_settings();
    support.oper_code = "900";
    ChainBlock chain = office.sign_on();
    chain.shared_settings = support.pack();
    Process balpatch(office, "BALPATCH", chain, {{"KAVLO_SUPPORT_OPERATOR", "900"}, {"KAVLO_BALPATCH_CONSTANT", "0"}});
    balpatch.type(join(" A", SystemClock().now().dd(), "Z<Enter><F4>230<Enter>24095<F9>"));
    ASSERT_TRUE(balpatch.shows("Copperline Bicycles"));
    balpatch.type("<F2><Enter><Enter>11<Tab>09<Tab>26<Tab>4280<F9><Esc><Esc>");
    EXPECT_EQ(balpatch.finish(), EXIT_SUCCESS);
    ASSERT_EQ(office.dump("ARINVBAL").front(), kPatched);
  }

  // The patch screen keeps the mark.
  const std::string kPatched = join("023024095    4280.00261109", blanks(28), "****");
  Office office;
};

TEST_F(PlaceholderTest, ABalanceWrittenAtAnotherWorkstationOutlivesTheRunThatAddedIt) {
  const std::unique_ptr<Process> rebalinv = start_balancing();
  patch_balance();
  rebalinv->type("<Esc>");
  EXPECT_EQ(rebalinv->finish(), EXIT_SUCCESS);
  EXPECT_THAT(office.dump("ARINVBAL"), ElementsAre(kPatched));
}

TEST_F(PlaceholderTest, ABalanceWrittenAfterARunWasKilledOutlivesTheNextRun) {
  const std::unique_ptr<Process> killed = start_balancing();
  kill(killed->pid(), SIGKILL);
  EXPECT_EQ(killed->finish(), 128 + SIGKILL);
  patch_balance();

  Process next(office, "REBALINV", office.sign_on());
  next.type("x");
  EXPECT_EQ(next.finish(), EXIT_SUCCESS);
  EXPECT_THAT(office.dump("ARINVBAL"), ElementsAre(kPatched));
}

}  // namespace
}  // namespace kavlo
