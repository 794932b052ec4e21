// Times the real executables on generated books of two sizes. See docs/performance.md.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "bench/large_books.h"
#include "datafiles/records/arhist.h"
#include "datafiles/records/arinvbal.h"
#include "datafiles/records/artrans.h"
#include "datafiles/records/artrshst.h"
#include "platform/files.h"
#include "runtime/decimal.h"
#include "shell/number_text.h"
#include "tests/support/process.h"

namespace kavlo {
namespace {

constexpr int kRuns = 3;
constexpr int kLongInvoiceLines = 999;

struct Report {
  std::string program;
  std::string options;
  std::string question;  // where the program stops to ask once it has printed
  int runs = kRuns;
};

struct Measurement {
  std::string name;
  // Starts so high that the first run always replaces it in std::min.
  double seconds = 1e9;
  long kilobytes = 0;
};

// Runs from its construction, so it is declared right before the step to be timed. The steady
// clock is not disturbed when the system's time is set.
class Stopwatch {
 public:
  [[nodiscard]] double seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
  }

 private:
  std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
};

// Turns a failed check into an exception, which ends the whole benchmark and is printed by main.
void expect(const testing::AssertionResult& result) {
  if (!result) throw std::runtime_error(result.message());
}

std::vector<Report> reports() {
  return {
      {"OPENITEM", "        N1226P"},
      {"DAYBOOK", "P"},
      {"PERBILLS", "A              P"},
      {"PERCASH", "A              P"},
      {"PAYTRAIL", "             9999901001299     99999YP"},
      {"PAYSPEED", "       0100       1299P"},
      {"NOTICES", "123126", "Press Return"},
      {"CASHLIST", "P"},
      {"APPLLIST", "P"},
      {"BILLLIST", "P"},
      {"REBALLOG", "P", "Press a Y"},
      {"PURGLIST", "P", "", 1},  // it empties its file
  };
}

// Keeps the shortest time of the runs, which is the one least disturbed by other work on the
// machine, but the memory of the last run. The time includes starting the process.
Measurement time_report(const Office& office, const Report& report) {
  ChainBlock chain = office.sign_on();
  chain.report_options = report.options;
  Measurement best{report.program};
  for (int run = 0; run < report.runs; ++run) {
    // Each run starts without the printed output of the one before.
    remove_file(office.path("printer"));
    const Stopwatch stopwatch;
    Process process(office, report.program, chain);
    // A report without a question is timed to its end. One with a question is timed until the
    // question shows, so the answer and the way out are not counted.
    report.question.empty() ? static_cast<void>(process.finish()) : expect(process.shows(report.question));
    best.seconds = std::min(best.seconds, stopwatch.seconds());

    if (!report.question.empty()) process.type("<Esc>");
    process.finish();
    // A report that ends well names a program to load next; none means that it failed, and its
    // screen tells why.
    if (process.loaded().empty()) throw std::runtime_error(report.program + " failed:\n" + process.screen());
    best.kilobytes = process.peak_kilobytes();
  }
  return best;
}

std::vector<Measurement> time_balancing(const Office& office) {
  const Stopwatch start;
  Process process(office, "REBALINV", office.sign_on());
  expect(process.shows("Press the E key"));
  const double start_seconds = start.seconds();

  process.type("E<F4>0001<Enter>1");
  // The typed keys must be dealt with before the stopwatch starts, or their handling would count
  // as search time.
  process.settle();
  const Stopwatch search;
  process.type("<F9>");
  // Every generated charge has this description, so its appearance shows that the invoice was
  // found.
  expect(process.shows("Campaign work"));
  const double search_seconds = search.seconds();

  process.type("<Esc><Esc>");
  process.finish();
  // Both rows show the same memory, because the peak is that of the whole process and is read
  // after its end.
  return {{"REBALINV, start", start_seconds, process.peak_kilobytes()},
          {"REBALINV, search", search_seconds, process.peak_kilobytes()}};
}

// An invoice of as many lines as can be balanced: charges of 100.00, and every third line a receipt of 10.00 with its
// history. Gives what the lines add up to.
Money add_long_invoice(const Office& office) {
  Lines lines;
  Lines copies;
  Lines history;
  Money total;
  for (int number = 1; number <= kLongInvoiceLines; ++number) {
    const bool receipt = number % 3 == 0;
    Artrans line;
    line.trans_type = receipt ? "R" : "C";
    line.source = receipt ? "R" : "P";
    line.client = "0001";
    line.invoice = "99999";
    line.period = "2612";
    line.trans_date = "261215";
    line.amount = Money::from_cents(receipt ? 1'000 : 10'000);
    line.debit_acct = receipt ? "1010.00" : "1200.00";
    line.credit_acct = receipt ? "1200.00" : "4000.00";
    line.description = "Line " + std::to_string(number);
    line.tail_mark = kLiveTailMark;
    lines.push_back(line.record());
    // Of the 999 lines, 666 are charges and 333 are receipts: 66,600.00 less 3,330.00 gives
    // 63,270.00.
    total = receipt ? total - line.amount.value() : total + line.amount.value();
    if (!receipt) continue;
    line.check = line.serial = right_aligned(std::to_string(number), 5, '0');
    // The image pushed above has no check or serial number yet, so it is replaced once they are
    // set.
    lines.back() = line.record();
    Artrshst copy;
    copy.set_record(line.record().substr(0, 50));
    copy.serial = line.serial;
    copies.push_back(copy.record());
    history.push_back(join(line.client, line.check, line.trans_date, line.invoice, line.amount, line.amount,
                           line.amount, line.period, line.serial));
  }
  office.load("ARTRANS", lines);
  office.load("ARTRSHST", copies);
  office.load("ARHIST", history);
  // Only client 0001 and invoice 99999, without an amount, so the invoice starts out of balance.
  office.load("ARINVBAL", {"000199999"});
  return total;
}

// Each run changes the first line's amount and the balance to match, from the save key to the end of the writing.
Measurement time_save(const Office& office) {
  Money total = add_long_invoice(office);
  Measurement best{"REBALINV, save"};
  for (int run = 1; run <= kRuns; ++run) {
    // A saved amount stays in the file, so each run starts from the one before: run 1 turns 100.00
    // into 101.00 and run 2 turns that into 102.00. The total follows, from 63,270.00 to 63,271.00
    // and then 63,272.00.
    const Money amount = Money::from_cents(10'000 + run * 100);
    const Money before = Money::from_cents(10'000 + (run - 1) * 100);
    total = total - before + amount;
    Process process(office, "REBALINV", office.sign_on());
    expect(process.shows("Press the E key"));
    process.type(join("E<F4>0001<Enter>99999<F9><F2><Enter>", amount_text(total), "<Enter>", amount_text(amount)));
    process.settle();
    const Stopwatch save;
    process.type("<F9>");
    expect(process.shows("Press <Enter> to change"));
    best.seconds = std::min(best.seconds, save.seconds());

    process.type("<Esc><Esc>");
    process.finish();
    best.kilobytes = process.peak_kilobytes();
    BooksAccess books(office);
    DataFile<Arinvbal> arinvbal(books.books);
    arinvbal.open();
    arinvbal.client = "0001";
    arinvbal.invoice = "99999";
    // The prompt alone does not prove that the right balance was written, so it is read back from
    // the file by its key.
    if (!arinvbal.read() || arinvbal.balance_amount.value() != total) {
      throw std::runtime_error("REBALINV did not save:\n" + process.screen());
    }
    // Out of balance again for the next run.
    arinvbal.balance_amount = Money();
    if (arinvbal.update() != Status::kDone) throw std::runtime_error("The balance could not be reset.");
  }
  return best;
}

std::vector<Measurement> time_programs(int transactions) {
  const Office office;
  // In a process of its own, or the memory that this takes would be charged to every program started later.
  if (fork() == 0) _exit(error_of([&] { generate_books(office, transactions); }));
  // The status is 0 only when the child exited normally with 0; a signal makes it nonzero. If the
  // fork failed, there is no child and wait itself fails.
  if (int status = 0; wait(&status) < 0 || status != 0) throw std::runtime_error("The books could not be generated.");

  std::vector<Measurement> measurements = time_balancing(office);
  for (const Report& report : reports()) measurements.push_back(time_report(office, report));
  // Comes last because it loads an invoice of its own into the books that the other programs are
  // timed on.
  measurements.push_back(time_save(office));
  return measurements;
}

// Both lists are built in the same order, so rows are matched by their index. With ten times the
// transactions, a ratio near 10 means that time grows in step with the books, and near 1 that it
// hardly depends on them. The memory shown is that of the larger books.
void compare(int transactions) {
  const std::vector<Measurement> small = time_programs(transactions / 10);
  const std::vector<Measurement> large = time_programs(transactions);
  std::printf("| transactions     | %9d | %9d | ratio | memory |\n", transactions / 10, transactions);
  std::printf("|------------------|----------:|----------:|------:|-------:|\n");
  for (std::size_t row = 0; row < large.size(); ++row) {
    std::printf("| %-16s | %7.3f s | %7.3f s | %5.1f | %3ld MB |\n", large[row].name.c_str(), small[row].seconds,
                large[row].seconds, large[row].seconds / small[row].seconds, large[row].kilobytes / 1024);
  }
}

}  // namespace
}  // namespace kavlo

int main(int argc, char** argv) {
  const int transactions = argc > 1 ? kavlo::whole_value_of(argv[1]) : 1'000'000;
  try {
    // At 1,900,000 the generator makes 9500 clients and receipt numbers up to 95000, which still
    // fit their four and five digits. At 1000 the smaller books have 100 transactions.
    if (argc > 2 || transactions < 1'000 || transactions > 1'900'000) {
      throw std::runtime_error("usage: bench/run [TRANSACTIONS], from 1000 to 1900000");
    }
    kavlo::compare(transactions);
    return EXIT_SUCCESS;
  } catch (const std::exception& problem) {
    std::fprintf(stderr, "%s\n", problem.what());
    return EXIT_FAILURE;
  }
}
