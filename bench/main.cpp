// Times the real executables on generated books of two sizes. See docs/performance.md.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "bench/large_books.h"
#include "platform/files.h"
#include "runtime/decimal.h"
#include "tests/support/process.h"

namespace kavlo {
namespace {

constexpr int kRuns = 3;

struct Report {
  std::string program;
  std::string options;
  std::string question;  // where the program stops to ask once it has printed
  int runs = kRuns;
};

struct Measurement {
  std::string name;
  double seconds = 1e9;
  long kilobytes = 0;
};

class Stopwatch {
 public:
  [[nodiscard]] double seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
  }

 private:
  std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
};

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

Measurement time_report(const Office& office, const Report& report) {
  ChainBlock chain = office.sign_on();
  chain.report_options = report.options;
  Measurement best{report.program};
  for (int run = 0; run < report.runs; ++run) {
    remove_file(office.path("printer"));
    const Stopwatch stopwatch;
    Process process(office, report.program, chain);
    report.question.empty() ? static_cast<void>(process.finish()) : expect(process.shows(report.question));
    best.seconds = std::min(best.seconds, stopwatch.seconds());

    if (!report.question.empty()) process.type("<Esc>");
    process.finish();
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
  process.settle();
  const Stopwatch search;
  process.type("<F9>");
  expect(process.shows("Campaign work"));
  const double search_seconds = search.seconds();

  process.type("<Esc><Esc>");
  process.finish();
  return {{"REBALINV, start", start_seconds, process.peak_kilobytes()},
          {"REBALINV, search", search_seconds, process.peak_kilobytes()}};
}

std::vector<Measurement> time_programs(int transactions) {
  const Office office;
  // In a process of its own, or the memory that this takes would be charged to every program started later.
  if (fork() == 0) _exit(error_of([&] { generate_books(office, transactions); }));
  if (int status = 0; wait(&status) < 0 || status != 0) throw std::runtime_error("The books could not be generated.");

  std::vector<Measurement> measurements = time_balancing(office);
  for (const Report& report : reports()) measurements.push_back(time_report(office, report));
  return measurements;
}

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
