// kavlo-data: makes new books, and moves records into and out of them as text.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "datafiles/transfer.h"
#include "platform/error.h"
#include "platform/escapes.h"
#include "platform/files.h"

namespace {

constexpr int kUsageStatus = 2;

constexpr std::string_view kHelp = R"(Usage:
  kavlo-data init DIR        make empty books in the folder DIR
  kavlo-data load DIR NAME   add the records on standard input to the file NAME
  kavlo-data dump DIR NAME   write the records of the file NAME, in key order

Records are plain ASCII text, one to a line; a short line is filled with
blanks, and an empty one is refused. A byte outside 32 to 126, and the
backslash, is written \xHH; load refuses a line that holds one as it stands,
such as the carriage return of a Windows line end. A letter outside ASCII is
its byte in code page 437, the books' own: \x82 for an e with an acute accent.

init refuses a folder that holds books. load adds all of the records or none,
and creates a missing file from its entry in the dictionary KVIDX.
)";

int run(const std::vector<std::string>& words) {
  // The count includes the verb, so "load DIR NAME" is 3. It is compared first, which keeps
  // front() from being called when there are no words.
  const auto is = [&words](std::string_view verb, std::size_t count) {
    return words.size() == count && words.front() == verb;
  };
  // Only the last word is looked at, so "dump DIR --help" prints the help and a data file cannot
  // be named --help.
  if (!words.empty() && words.back() == "--help") {
    std::cout << kHelp;
  } else if (is("init", 2)) {
    // An empty argument still counts as a word, so is() lets it through and it has to be caught
    // here.
    if (words[1].empty()) {
      std::cerr << "kavlo-data: init needs the name of a folder for the books, not an empty one\n";
      return kUsageStatus;
    }
    kavlo::init_books(words[1]);
  } else if (is("load", 3)) {
    kavlo::load_records(words[1], words[2], std::cin);
  } else if (is("dump", 3)) {
    kavlo::dump_records(words[1], words[2], std::cout);
  } else {
    // A known verb with too few or too many words ends here too, as does a call with no words at
    // all.
    std::cerr << "kavlo-data: expected init DIR, load DIR NAME or dump DIR NAME; see --help\n";
    return kUsageStatus;
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  // This has to come before the first input or output on the standard streams. From then on, C
  // stdio calls must not be mixed with cin and cout, as their order would no longer be kept.
  std::ios::sync_with_stdio(false);
  kavlo::survive_failed_writes();
  try {
    return run({argv + 1, argv + argc});
  } catch (const kavlo::Failure& failure) {
    // Some failures concern no file; for those the name and its colon are left out.
    const std::string named = failure.file_name.empty() ? "" : failure.file_name + ": ";
    std::cerr << "kavlo-data: " << kavlo::controls_escaped(named + failure.what()) << '\n';
  } catch (const std::exception& problem) {
    std::cerr << "kavlo-data: " << kavlo::controls_escaped(problem.what()) << '\n';
  }
  return EXIT_FAILURE;
}
