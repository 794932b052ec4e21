#pragma once

#include <string>
#include <vector>

#include "datafiles/records/artrans.h"
#include "datafiles/records/client.h"
#include "tests/support/workstation.h"

namespace kavlo {

// A transaction, in the period of its date.
struct Posted {
  std::string kind;  // type and source
  std::string client;
  std::string invoice;
  std::string date;
  std::string amount;
  std::string description = "";
  std::string debit_acct = "1200.00";
  std::string credit_acct = "4000.00";
  std::string disc_amount = "";
  std::string disc_exp_date = "";
  bool live = true;

  [[nodiscard]] std::string record() const {
    Artrans line;
    line.trans_type = kind.substr(0, 1);
    line.source = kind.substr(1);
    line.client = client;
    line.invoice = invoice;
    line.period = line.trans_date = date;
    line.amount = amount;
    line.description = description;
    line.debit_acct = debit_acct;
    line.credit_acct = credit_acct;
    line.disc_amount = disc_amount;
    line.disc_exp_date = disc_exp_date;
    line.check = kind == "RR" ? "7714" : "";
    line.entry_oper = "101";
    line.post_oper = "202";
    line.job = "J042";
    line.print_flag = "Y";
    line.tail_mark = live ? kLiveTailMark : "";
    return line.record();
  }
};

inline std::string client_record(std::string_view number, std::string_view name, std::string_view ae) {
  Client client;
  client.number = number;
  client.name = name;
  client.ae = ae;
  return client.record();
}

// Books whose current period is November 2026, with three clients and no transactions yet.
class PeriodBooksTest : public testing::Test {
 protected:
  PeriodBooksTest() {
    office.load("ARCTLGL", {" 2611"});
    office.load("EMPLOYEE", {"210Ines Okafor"});
    office.load("CLIENT", {client_record("0310", "Marlow Optics", "340"),
                           client_record("0420", "Quayside Chandlery and Rope Walk", "210"),
                           client_record("0530", "Tern Bakery", "210")});
  }

  void post(const std::vector<Posted>& transactions) const {
    Lines records;
    for (const Posted& transaction : transactions) records.push_back(transaction.record());
    office.load("ARTRANS", records);
  }

  // Runs a report with these options, and gives the report file as it then is.
  template <typename Report>
  std::string run(std::string options) {
    station.chain = office.sign_on();
    station.chain.report_options = std::move(options);
    station.start<Report>();
    return office.report_file();
  }

  Office office;
  Workstation station{office};
};

// The pages of a report, each as its lines. What follows the last eject is no page.
inline std::vector<Lines> pages_of(std::string_view report) {
  std::vector<Lines> pages;
  for (std::size_t end = report.find('\f'); end != std::string_view::npos; end = report.find('\f')) {
    pages.push_back(lines_of(report.substr(0, end)));
    report.remove_prefix(end + 1);
  }
  return pages;
}

// A page without the ten lines of its heading.
inline Lines body_of(const Lines& page) { return {page.begin() + 10, page.end()}; }

// The lines of a report with each run of blank lines told as one, as in "<3 blank>".
inline Lines condensed(const Lines& lines) {
  Lines result;
  int run = 0;
  for (const std::string& line : lines) {
    run = line == " " ? run + 1 : 0;
    if (run > 1) result.pop_back();
    result.push_back(run > 0 ? join('<', std::to_string(run), " blank>") : line);
  }
  return result;
}

}  // namespace kavlo
