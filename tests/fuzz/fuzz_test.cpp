// Whatever it is given, a program may report an error, but it must not crash, hang, or find a fault in itself.

#include <sstream>

#include "datafiles/dictionary.h"
#include "datafiles/transfer.h"
#include "platform/escapes.h"
#include "platform/files.h"
#include "programs/appllist/appllist.h"
#include "programs/balpatch/balpatch.h"
#include "programs/billlist/billlist.h"
#include "programs/cashlist/cashlist.h"
#include "programs/daybook/daybook.h"
#include "programs/notices/notices.h"
#include "programs/openitem/openitem.h"
#include "programs/payspeed/payspeed.h"
#include "programs/paytrail/paytrail.h"
#include "programs/perbills/perbills.h"
#include "programs/percash/percash.h"
#include "programs/purglist/purglist.h"
#include "programs/rebalinv/rebalinv.h"
#include "programs/reballog/reballog.h"
#include "programs/txnpatch/txnpatch.h"
#include "tests/fuzz/mutator.h"
#include "tests/support/keys.h"
#include "tests/support/workstation.h"

namespace kavlo {
namespace {

// One program that a round can start, whatever its class. The use of `input` depends on the table:
// run_every_program puts a row of kReports into the chain's report options, but types a row of
// kScreens at the program once it runs.
struct Subject {
  std::string_view name;
  int (*run)(const Platform&);
  std::string_view input;  // a report's options for listing everything; the keys that get into a screen
};

// Gives each program class the same signature, so that a plain function pointer in the tables can
// start it. The program object lives for this one call.
template <typename TheProgram>
int run(const Platform& platform) {
  return TheProgram(platform).run();
}

constexpr Subject kReports[] = {
    {"CASHLIST", run<Cashlist>, "P001               Y001"},
    {"APPLLIST", run<Appllist>, "S"},
    {"BILLLIST", run<Billlist>, "1001               Y001"},
    {"PURGLIST", run<Purglist>, "P"},
    {"REBALLOG", run<Reballog>, "0"},
    {"DAYBOOK", run<Daybook>, "2001               N001"},
    {"PERBILLS", run<Perbills>, "A              P001"},
    {"PERCASH", run<Percash>, "C              P001"},
    {"OPENITEM", run<Openitem>, "        N1299P001"},
    {"NOTICES", run<Notices>, "123126"},
    {"PAYSPEED", run<Payspeed>, "       0100       1299P"},
    {"PAYTRAIL", run<Paytrail>, "             9999901001299     99999YP"},
};

constexpr Subject kScreens[] = {
    {"REBALINV", run<Rebalinv>, "E"},
    {"TXNPATCH", run<Txnpatch>, " A126Z<Enter>"},
    {"BALPATCH", run<Balpatch>, " A126Z<Enter>"},
};

constexpr std::string_view kParameters[] = {"", "", "3", "P", "7", "R", "A", "ENDOFPERIOD\xF1\xF2\xF3"};

// Single keys, and short runs that get further into a screen than chance would.
constexpr std::string_view kKeystrokes[] = {
    "<Enter>",     "<Enter>",
    "<Enter>",     "<Enter><Enter><Enter>",
    "<Tab>",       "<BackTab>",
    "<Up>",        "<Up><Up><Up>",
    "<Down>",      "<Left>",
    "<Right>",     "<Home>",
    "<End>",       "<Ins>",
    "<Del>",       "<Backspace>",
    "<PgUp>",      "<PgDn>",
    "<PgDn>",      "<Esc>",
    "<F1>",        "<F2>",
    "<F3>",        "<F3>Y",
    "<F4><F9>",    "<F5>",
    "<F6>",        "<F7>",
    "<F8>",        "<F9>",
    "<F10>",       "<F11>",
    "<F12>",       "<Shift-F1>",
    "<Shift-F2>",  "?",
    " ",           "0",
    "1",           "12",
    "31",          "-",
    ".",           "+",
    "*",           "99999999999",
    "1200<Enter>", "0<Enter>",
    "\xFF",        "Y",
    "N",           "R",
    "F",           "C<Enter>O<Enter>1<Enter>1<Enter>12<Enter>1<Enter>26<Enter>26<Enter>12<Enter>",
};

// One office with the sample books and one workstation on it, for many programs in turn. The
// office is not reset between runs, so a program meets whatever the ones before it left in the
// books. The mutator is held by reference and must outlive the round.
class FuzzRound {
 public:
  FuzzRound(Mutator& mutator, std::size_t rarity) : mutator_(mutator) {
    mutator.load_sample(office, rarity);
    station.installation.support_operator = "101";
    station.installation.txnpatch_constant = station.installation.balpatch_constant = "100";
    station.installation.spooler = "true";
  }

  // The name is set first because check_screen reports it and search_keys chooses by it.
  void start(const Subject& subject) {
    name_ = subject.name;
    station.start(subject.run);
    check_screen();
  }

  // Keys left over once the program has ended are dropped, so a key string may be longer than the
  // program's life. The screen is checked after each key, before the next one can clear an error.
  void type(std::string_view keys) {
    for (const Key key : keys_of(keys)) {
      if (station.waiting()) station.press(key);
      check_screen();
    }
  }

  // Esc gets out of everything but a line being typed.
  void leave() {
    // Every fourth key is an Enter, to finish a line being typed: tries 3, 7, 11, 15 and 19, with
    // three Escs before each.
    for (int tries = 0; tries < 20; ++tries) type(tries % 4 == 3 ? "<Enter>" : "<Esc>");
    EXPECT_FALSE(station.waiting()) << name_ << " cannot be left:\n" << station.screen();
  }

  void run_report(const Subject& report, std::string options) {
    station.chain = office.sign_on();
    station.chain.report_options = std::move(options);
    station.chain.parameter = mutator_.pick(kParameters);
    station.settings->net_mode = mutator_.one_in(2) ? 1 : 0;
    // Arranged before the start, so that the Esc can come while the report is still working, at a
    // poll numbered 0 to 59.
    if (mutator_.one_in(4)) station.type_at_poll(static_cast<int>(mutator_.below(60)), "<Esc>");
    start(report);
    type(mutator_.one_in(2) ? "<Enter><Enter>" : "Y");
    leave();
  }

  void run_every_program() {
    for (const Subject& report : kReports) run_report(report, std::string(report.input));
    for (const Subject& screen : kScreens) {
      start(screen);
      // The search keys depend on the program just started, so this must follow start.
      type(join(screen.input, "<F4>", search_keys(), "<F2><PgDn><F9>"));
      leave();
    }
  }

  // Those that find some invoice in the balancing program.
  std::string search_keys() {
    // With no invoices there is nothing to pick from. Otherwise a record that begins 000700001 is
    // typed as 0007<Enter>00001<F9>: slice counts from 1 and takes a length.
    if (invoices_.empty()) return "<F9>";
    const std::string invoice = mutator_.pick(invoices_);
    return name_ == "TXNPATCH" ? "<F9>" : join(slice(invoice, 1, 4), "<Enter>", slice(invoice, 5, 5), "<F9>");
  }

  Office office;
  // Built on the office, so it must stay declared after it: members are made in this order and
  // destroyed in reverse.
  Workstation station{office};

 private:
  // Error 51 fails the test, while other error messages are allowed. The ASSERT returns from this
  // function alone, so the caller goes on typing after a failure.
  void check_screen() const { ASSERT_FALSE(station.shows("Error 51")) << name_; }

  Mutator& mutator_;
  std::string_view name_;
  // Read from the source folder and not from the office, so the search keys name sample invoices
  // even when the office's records are spoilt.
  Lines invoices_ = lines_of(read_file(source_folder() + "/sample/ARINVBAL.txt").value());
};

// The rarity for tests that spoil something other than the sample records.
constexpr std::size_t kNever = 1'000'000'000;

TEST(FuzzTest, RecordContents) {
  // The rarity runs from 1 to 12, and is never 0.
  for_each_seed([](Mutator& mutator) { FuzzRound(mutator, 1 + mutator.below(12)).run_every_program(); });
}

TEST(FuzzTest, ReportOptions) {
  for_each_seed([](Mutator& mutator) {
    FuzzRound round(mutator, kNever);
    for (int count = 0; count < 3; ++count) {
      for (const Subject& report : kReports) round.run_report(report, mutator.spoilt(std::string(report.input)));
    }
  });
}

TEST(FuzzTest, ChainFiles) {
  for_each_seed([](Mutator& mutator) {
    FuzzRound round(mutator, kNever);
    for (int count = 0; count < 40; ++count) {
      const Subject subject = mutator.one_in(4) ? mutator.pick(kScreens) : mutator.pick(kReports);
      ChainBlock block = round.office.sign_on();
      block.report_options = subject.input;
      block.file_open = {0, 1};
      block.set_other("CAPTURE.ON", "1");
      block.set_other("CAPTURE.REQUEST", mutator.spoilt(blanks(23)));
      // Damage comes at two levels. Fields spoilt here are still written out by to_text in the
      // chain's own form; the line spoilt further down can break that form itself.
      for (std::string* text : {&block.shared_settings, &block.eject_string, &block.printer_error_msg, &block.title}) {
        if (mutator.one_in(2)) *text = mutator.spoilt(*text);
      }

      // The data path stays, so that nothing is written outside the office.
      Lines lines = lines_of(block.to_text());
      if (mutator.one_in(2)) {
        std::string& line = lines[mutator.below(lines.size())];
        if (!line.starts_with("DATA.PATH")) line = mutator.spoilt(line);
      }
      std::string text;
      for (const std::string& line : lines) text += line + '\n';

      round.station.settings.reset();
      // Text that parse rejects still gives a run, on a default block.
      round.station.chain = ChainBlock::parse(text).value_or(ChainBlock());
      round.start(subject);
      // The subject may come from either table, so its input serves both as report options and as
      // keys.
      round.type(join(subject.input, "<F4>?<F11>"));
      round.leave();
    }
  });
}

TEST(FuzzTest, DictionaryEntries) {
  for_each_seed([](Mutator& mutator) {
    FuzzRound round(mutator, kNever);
    BooksAccess access(round.office);
    DataFile<Kvidx> kvidx(access.books);
    kvidx.open();
    for (bool found = kvidx.first(); found; found = kvidx.next()) {
      if (mutator.one_in(2)) continue;
      // Read while the file is still what its entry says.
      const std::string name(right_trimmed(kvidx.name));
      // KVIDX is open in this loop, so it is kept from being dumped, removed and loaded again.
      const bool permanent = name != "KVIDX" && round.office.has_file(name);
      const Lines records = permanent ? round.office.dump(name) : Lines{};

      // Picks the record length one time in four, otherwise one of key definitions 1 to 8. The new
      // value is damaged text one time in three, otherwise a number from 0 to 39.
      Field number = mutator.one_in(4) ? Field(kvidx.reclen) : kvidx.keydef(1 + static_cast<int>(mutator.below(8)));
      number = mutator.one_in(3) ? mutator.overwritten(number.str()) : std::to_string(mutator.below(40));
      kvidx.flag = mutator.one_in(2) ? "Y" : "";
      ASSERT_EQ(kvidx.update(), Status::kDone);

      // Some permanent files are made anew from what their entries now say; the others no longer match them.
      if (!permanent || mutator.one_in(2)) continue;
      round.office.remove_file(name);
      // A load may fail under the changed entry. The error is dropped, and the programs must cope
      // with whatever file is left.
      error_of([&] { round.office.load(name, records); });
    }
    kvidx.close();
    round.run_every_program();
  });
}

TEST(FuzzTest, TextRecordsLoadWhollyOrNotAtAll) {
  for_each_seed([](Mutator& mutator) {
    const Office office;
    for (const char* name : {"CLIENT", "ARTRANS", "ARINVBAL", "ARUFIX", "ARCTL"}) {
      const std::string text = mutator.spoilt(read_file(join(source_folder(), "/sample/", name, ".txt")).value());
      // At most 399 characters are kept, so the text may stop in the middle of a line, or be
      // empty.
      std::istringstream stream(text.substr(0, mutator.below(400)));
      const std::size_t count = lines_of(stream.str()).size();
      const bool loaded = error_of([&] { load_records(office.books_path(), name, stream); }) == 0;
      // Each name is loaded once into a new office, so a failed load must leave no records, and a
      // good one as many as the text has lines.
      EXPECT_EQ(office.has_file(name) ? office.dump(name).size() : 0, loaded ? count : 0) << escaped(stream.str());
    }
  });
}

TEST(FuzzTest, KeysInTheRepairScreens) {
  for_each_seed([](Mutator& mutator) {
    FuzzRound round(mutator, mutator.one_in(2) ? kNever : 10);
    round.station.settings->date_order = mutator.one_in(2) ? DateOrder::kDayFirst : DateOrder::kMonthFirst;
    for (const Subject& screen : kScreens) {
      for (int visits = 0; visits < 6; ++visits) {
        round.start(screen);
        round.type(join(screen.input, "<F4>", round.search_keys(), "<F2>"));
        // Nothing is undone between visits, so a change that these keys save is there for the next
        // visit and the next screen.
        for (int count = 0; count < 150; ++count) round.type(mutator.pick(kKeystrokes));
        round.leave();
      }
    }
  });
}

}  // namespace
}  // namespace kavlo
