/*
 * Adds up the money in the sample books in several ways and expects the same sums. The first test
 * takes the transactions off each invoice's recorded amounts and looks at what is left. The second
 * compares the totals by client from the master listing, the balance records, the statements and
 * their aging columns. The reports are run as real processes and their text is cut apart by
 * column, so a change to a report's layout must be followed here.
 */
#include <map>

#include "datafiles/records/arinvbal.h"
#include "datafiles/records/artrans.h"
#include "tests/suite/sample_office.h"

namespace kavlo {
namespace {

using Balances = std::map<std::string, Money>;  // by client

Money printed_amount(std::string_view printed) {
  std::string number(printed);
  std::erase_if(number, [](char character) { return is_one_of(character, "$,"); });
  // A CR at the end marks a credit, so 1,250.00CR counts as -1250.00.
  return printed.ends_with("CR") ? -Money::from_text(number) : Money::from_text(number);
}

class SampleTest : public testing::Test {
 protected:
  Lines report(const std::string& program, const std::string& options, const std::string& parameter = "") {
    ChainBlock chain = office.sign_on();
    chain.report_options = options;
    chain.parameter = parameter;
    chain.report_end_string.clear();
    Process process(office, program, chain);
    // Parameter R belongs to the statements, which wait for a key before they print.
    if (parameter == "R") process.type("<Enter>");
    EXPECT_EQ(process.finish(), 0);
    return lines_of(office.report_file());
  }

  Balances master_listing() {
    Balances balances;
    std::string client;
    // The blanks leave the range of clients open, and S sends the listing to the report file.
    for (const std::string& line : report("OPENITEM", "        N1226S")) {
      // A digit in front and blanks in columns 5 to 7 mark the line that opens a client. Its code
      // is kept until the totals line, which does not repeat it.
      if (slice(line, 5, 3) == "   " && is_digit(line.front())) client = slice(line, 1, 4);
      if (slice(line, 37, 13) == "Client Totals") balances[client] = printed_amount(slice(line, 113));
    }
    return balances;
  }

  SampleOffice office;
  const Money unapplied = Money::from_text("150.00");  // client 0730's overpayment, which belongs to no invoice
};

TEST_F(SampleTest, EveryInvoiceButOneAgreesWithItsTransactions) {
  std::map<std::string, std::pair<Money, Money>> differences;  // of the balance, and of the finance charge
  for (const std::string& record : office.dump("ARINVBAL")) {
    const Arinvbal invoice(record);
    differences[join(invoice.client, invoice.invoice)] = {invoice.balance_amount.value(),
                                                          invoice.fin_charge_amount.value()};
  }
  for (const std::string& record : office.dump("ARTRANS")) {
    const Artrans line(record);
    if (line.source == "U") continue;
    // An invoice that only the transactions know gets a new entry of zero here, and so shows up as
    // a difference.
    auto& [balance, finance_charge] = differences[join(line.client, line.invoice)];
    // The amounts of these five sources count as negative. With a balance of 60.00, a charge of
    // 100.00 and a receipt of 40.00, the sum is 60 - 100 + 40 = 0.
    const Money amount = is_one_of(line.source.letter(), "ADIRV") ? -line.amount.value() : line.amount.value();
    (line.source == "F" ? finance_charge : balance) -= amount;
  }

  std::erase_if(differences, [](const auto& invoice) { return invoice.second == std::pair<Money, Money>(); });
  // The one invoice left is 24095 of client 0230, whose recorded balance is 540.00 higher than its
  // transactions make it.
  EXPECT_THAT(differences, testing::ElementsAre(std::pair("023024095", std::pair(Money::from_text("540"), Money()))));
}

TEST_F(SampleTest, TheMasterListingTheBalanceRecordsTheStatementsAndTheAgingAgree) {
  // Starts with the two known gaps between the invoice records and the listing: the 540.00 too
  // much, and the overpayment that no invoice holds.
  Balances recorded{{"0230", Money::from_text("-540")}, {"0730", -unapplied}};
  for (const std::string& record : office.dump("ARINVBAL")) {
    const Arinvbal invoice(record);
    recorded[invoice.client.str()] += invoice.balance_amount.value() + invoice.fin_charge_amount.value();
  }

  Balances stated;
  Balances aged{{"0730", -unapplied}};
  std::string client;
  const Lines statements = report("NOTICES", "S", "R");
  for (auto line = statements.begin(); line != statements.end(); ++line) {
    if (const std::size_t code = line->find("# "); code != std::string::npos) client = line->substr(code + 6, 4);
    // A later line with a dollar sign replaces an earlier one, so the last amount on a client's
    // statement is the one compared.
    if (is_one_of('$', *line)) stated[client] = printed_amount(slice(*line, 63));
    if (!line->starts_with("   Current")) continue;
    // The amounts stand two lines below the headings, in five columns of 14 characters.
    for (const int column : {2, 18, 34, 50, 66}) aged[client] += printed_amount(slice(line[2], column, 14));
  }

  const Balances listed = master_listing();
  // Without this count, a client absent from all four sums would go unnoticed.
  EXPECT_EQ(listed.size(), office.dump("CLIENT").size());
  EXPECT_EQ(recorded, listed);
  EXPECT_EQ(stated, listed);
  EXPECT_EQ(aged, listed);
}

}  // namespace
}  // namespace kavlo
