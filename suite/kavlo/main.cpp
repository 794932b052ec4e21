// kavlo: signs an operator on to a set of books and opens the menu.

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "platform/error.h"
#include "platform/escapes.h"
#include "platform/files.h"
#include "platform/installation.h"
#include "suite/kavlo/session.h"
#include "suite/kavlo/sign_on.h"

namespace {

constexpr int kUsageStatus = 2;

constexpr std::string_view kHelp = R"(Usage: kavlo [OPTION]...
Signs an operator on and opens the accounts-receivable menu.

  --books DIR         the folder with the books (books)
  --operator CODE     three digits or letters (101)
  --company NAME      for the report headings, up to 30 characters
  --day-first         show and enter dates with the day before the month
  --network           offer the network's printers as well

What the printer is sent:
  --page-setup TEXT   at the top of every page (nothing)
  --eject TEXT        at the end of every page (\x0C, a form feed)
  --report-end TEXT   at the end of a report (nothing)

A value may also follow its option after an equals sign, as in --operator=900.
In NAME and TEXT, \xHH stands for a byte of code page 437. The settings of the
installation, such as KAVLO_PRINTER, are told in docs/installation.md.
)";

int run(const std::vector<std::string>& words) {
  // Looked for among all the words before any is parsed, so --help wins over a mistake elsewhere
  // in the line, and even where it stands as an option's value.
  if (std::ranges::count(words, "--help") > 0) {
    std::cout << kHelp;
    return EXIT_SUCCESS;
  }
  // Parsing comes before the installation and the books are looked at, so a mistyped option is
  // what gets reported first.
  const kavlo::ChainBlock block = kavlo::sign_on_block(words);
  kavlo::Installation::from_environment().check_for_sign_on();
  // data_path already ends with a slash, so the name is simply appended: "books" is looked up as
  // books/KVIDX.DAT.
  if (!kavlo::file_exists(block.data_path + "KVIDX.DAT")) {
    throw std::runtime_error("there are no books in " + block.data_path + "; kavlo-data init makes new ones");
  }
  return kavlo::run_session(block);
}

}  // namespace

// UsageError is a std::runtime_error, so its handler must stand before the one for std::exception,
// which would otherwise take it and lose the status 2. The other two handlers fall through to
// EXIT_FAILURE at the end.
int main(int argc, char** argv) {
  try {
    return run({argv + 1, argv + argc});
  } catch (const kavlo::UsageError& problem) {
    std::cerr << "kavlo: " << kavlo::controls_escaped(problem.what()) << "; see --help\n";
    return kUsageStatus;
  } catch (const kavlo::Failure& failure) {
    std::cerr << "kavlo: " << kavlo::controls_escaped(failure.file_name + ": " + failure.what()) << '\n';
  } catch (const std::exception& problem) {
    std::cerr << "kavlo: " << kavlo::controls_escaped(problem.what()) << '\n';
  }
  return EXIT_FAILURE;
}
