// The audit list run at two workstations at once, as real programs on terminals of their own.

#include <regex>
#include <set>

#include "datafiles/records/arinvbal.h"
#include "platform/files.h"
#include "tests/support/process.h"

namespace kavlo {
namespace {

constexpr int kInvoices = 200;

// Each change is to an invoice of its own, by which it is known on a list.
Lines many_changes() {
  Lines records;
  for (int invoice = 1; invoice <= kInvoices; ++invoice) {
    const Arinvbal image(join("0310", right_aligned(std::to_string(invoice), 5, '0'), "    1250.00"));
    records.push_back(join("BNN26122409:01:30104 ", image.record()));
  }
  return records;
}

// A block that goes on on a new page repeats its invoice line there.
std::set<std::string> invoices_listed(const std::string& paper) {
  static const std::regex invoice_line(R"(TO +CLIENT : 0310  INVOICE : (\d{5}) .*)");
  std::set<std::string> invoices;
  std::smatch found;
  for (const std::string& line : lines_of(paper)) {
    if (std::regex_match(line, found, invoice_line)) invoices.insert(found[1]);
  }
  return invoices;
}

TEST(WorkstationsTest, OneStartedWhileAnotherAwaitsConfirmationWaitsForItAndListsNothingTwice) {
  const Office office;
  office.load("ARUFIX", many_changes());
  const auto start = [&office](const char* oper_code) {
    SharedSettings settings = Office::standard_settings();
    settings.oper_code = oper_code;
    ChainBlock chain = office.sign_on();
    chain.shared_settings = settings.pack();
    return std::make_unique<Process>(office, "REBALLOG", chain,
                                     Environment{{"KAVLO_PRINTER", office.path(join("printer.", oper_code))}});
  };
  const std::unique_ptr<Process> first = start("101");
  ASSERT_TRUE(first->shows("Press a Y if this report printed correctly."));
  const std::unique_ptr<Process> second = start("102");
  EXPECT_TRUE(second->shows("Another workstation is using the balancing audit list; waiting."));

  first->type("Y");
  EXPECT_TRUE(second->shows("Press a Y if this report printed correctly."));
  second->type("Y");
  for (Process* run : {first.get(), second.get()}) {
    EXPECT_EQ(run->finish(), 0);
    EXPECT_EQ(run->loaded(), "RCVPANEL");
  }

  EXPECT_EQ(invoices_listed(read_file(office.path("printer.101")).value()).size(), kInvoices);
  EXPECT_THAT(invoices_listed(read_file(office.path("printer.102")).value()), testing::IsEmpty());
  for (const std::string& record : office.dump("ARUFIX")) EXPECT_EQ(record.at(2), 'Y');
}

}  // namespace
}  // namespace kavlo
