/*
 * Checks the end-of-period run, in which the journal, charges, receipts and master listing start
 * one another and finish at PERWRAP. The chain block carries the run: the beginning of its
 * parameter says that one is under way, and the marks after it choose the reports that follow the
 * journal. Tests of the handover use real processes, while tests of a single program's way out
 * start it directly on the fixture's workstation.
 */
#include "platform/files.h"
#include "programs/daybook/daybook.h"
#include "programs/openitem/openitem.h"
#include "programs/perbills/perbills.h"
#include "programs/percash/percash.h"
#include "tests/programs/end_of_period/period_books.h"
#include "tests/support/process.h"

namespace kavlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EndOfPeriodTest : public PeriodBooksTest {
 protected:
  EndOfPeriodTest() {
    // One charge and one receipt on the same invoice give the journal, the charges and the
    // receipts something to print.
    post({{"CO", "0310", "00001", "261102", "10.00"}, {"RR", "0310", "00001", "261120", "4.00"}});
    office.load("ARINVBAL", {"031000001"});
  }

  [[nodiscard]] ChainBlock start_of_run(std::string parameter, std::string options = "P001") const {
    ChainBlock chain = office.sign_on();
    chain.parameter = std::move(parameter);
    chain.report_options = std::move(options);
    return chain;
  }

  // One letter for each report in a printout: journal, charges, receipts, master listing.
  static std::string reports_in(const std::string& printed) {
    const std::pair<char, const char*> titles[] = {
        {'J', "JOURNAL"}, {'C', "CHARGES"}, {'R', "RECEIPTS"}, {'M', "MASTER"}};
    std::string letters;
    for (const Lines& page : pages_of(printed)) {
      for (const auto& [letter, title] : titles) {
        // Only a report's last page ends with <end>, so a report of several pages still adds one
        // letter. Output cut off before that line adds none.
        if (page.back().ends_with("<end>") && join(page[1], page[2]).find(title) != std::string::npos)
          letters += letter;
      }
    }
    return letters;
  }

  // The marks are deliberately not in printing order, since the master listing comes last whatever
  // its place here.
  const std::string whole_run = join(kEndOfPeriod, kMarkMaster, kMarkCharges, kMarkReceipts);
};

TEST_F(EndOfPeriodTest, HandsOverFromProcessToProcessInTheFixedOrder) {
  // The order of marks does not matter, a repeated mark prints its report once, and an unknown
  // character such as ? is passed over. The journal needs no mark. Take care when editing: a hex
  // digit directly after an escape would become part of it.
  const std::pair<std::string, std::string> runs[] = {
      {"ENDOFPERIOD\xF3\xF1\xF2", "JCRM"}, {"ENDOFPERIOD\xF1\xF3", "JCM"}, {"ENDOFPERIOD\xF2?\xF2", "JR"},
      {"ENDOFPERIOD\xF3", "JM"},           {"ENDOFPERIOD", "J"},
  };
  for (const auto& [parameter, reports] : runs) {
    SCOPED_TRACE(reports);
    // The printout is removed so that reports_in() sees this run alone.
    remove_file(office.path("printer"));
    Process process(office, "DAYBOOK", start_of_run(parameter));
    ASSERT_EQ(process.finish(), 0);

    EXPECT_EQ(reports_in(office.printed()), reports);
    EXPECT_THAT(office.printed(), HasSubstr("\nAccounting period: November 26                     FINAL  REPORT\n"));
    const ChainBlock chain = process.chain();
    EXPECT_THAT((Lines{process.loaded(), chain.next, chain.parameter, chain.report_options}),
                ElementsAre("PERWRAP", "PERWRAP", parameter, "P001"));
  }
}

TEST_F(EndOfPeriodTest, OnANetworkEachReportIsAJobOfItsOwn) {
  // The arguments are logged before the lines are counted, so the first job is stored as job1, the
  // next as job2, and so on.
  const std::string spooler = office.write_script("spooler", R"(echo "$@" >> requests; cat > job$(wc -l < requests))");
  SharedSettings settings = Office::standard_settings();
  settings.net_mode = 1;
  ChainBlock chain = start_of_run(whole_run, "1002               Y007");
  chain.shared_settings = settings.pack();
  // Both PrintCapture objects are temporaries, so what they set has to live in the chain that is
  // handed to the process.
  PrintCapture(chain).lpt_capture(PrintCapture::Switch::kStart);
  PrintCapture(chain).spool_request(PrintOptions::at(chain.report_options, 1));

  Process process(office, "DAYBOOK", chain, {{"KAVLO_SPOOLER", spooler}, {"KAVLO_QUEUES", "front,back"}});
  ASSERT_EQ(process.finish(), 0);

  Lines jobs;
  for (const char* job : {"job1", "job2", "job3", "job4"})
    jobs.push_back(reports_in(read_file(office.path(job)).value()));
  EXPECT_THAT(jobs, ElementsAre("J", "C", "R", "M"));
  // Four equal requests show that each report prints with the options of the first: 002 becomes -n
  // 2 and 007 becomes form=7.
  EXPECT_EQ(lines_of(read_file(office.path("requests")).value()),
            Lines(4, "-o raw -n 2 -d back -o form=7 -o job-sheets=standard -t KAVLO"));
  EXPECT_EQ(office.printed(), "");
  EXPECT_EQ(process.loaded(), "PERWRAP");
}

TEST_F(EndOfPeriodTest, GoesOnPastAnEmptyJournalAndAFailingReport) {
  // The fixture has already posted two transactions; the file is removed and created again empty,
  // so that the journal finds a file with nothing in it.
  office.remove_file("ARTRANS");
  office.load("ARTRANS", {});
  office.remove_file("CLIENT");
  Process process(office, "DAYBOOK", start_of_run(join(kEndOfPeriod, kMarkCharges, kMarkMaster)));
  ASSERT_TRUE(process.shows("No transactions in current accounting period"));
  process.type("<Enter>");
  ASSERT_TRUE(process.shows("Error 53 "));
  process.type(" ");
  ASSERT_EQ(process.finish(), 0);

  EXPECT_EQ(reports_in(office.printed()), "M");
  EXPECT_THAT(office.printed(), HasSubstr("\nAll Clients , all activity through period 11-26\n"));
  EXPECT_EQ(process.loaded(), "PERWRAP");
}

// Each program is started alone with a run under way. Outside a run, Esc in the journal leads to
// VQSROPTS; here it leads to the menu, and the parameter is cleared so that nothing carries the
// run on.
TEST_F(EndOfPeriodTest, EscInAnyReportEndsTheRunAtTheMenu) {
  for (void (Workstation::*start)() : {&Workstation::start<Daybook>, &Workstation::start<Perbills>,
                                       &Workstation::start<Percash>, &Workstation::start<Openitem>}) {
    station.chain = start_of_run(whole_run);
    station.type_at_poll(1, "<Esc>");
    (station.*start)();

    EXPECT_EQ(station.loaded(), "RCVPANEL") << station.chain.title;
    EXPECT_EQ(station.chain.parameter, "") << station.chain.title;
  }
}

// The control record stays missing for both halves. The journal cannot do without a period, but
// the master listing falls back to 12-99 and still hands over to PERWRAP.
TEST_F(EndOfPeriodTest, WithoutAPeriodTheJournalEndsTheRunAndTheMasterListingTakesEveryPeriod) {
  office.remove_file("ARCTLGL");
  station.chain = start_of_run(whole_run);
  station.start<Daybook>();
  station.type(" ");
  EXPECT_EQ(station.loaded(), "RCVPANEL");
  EXPECT_EQ(station.chain.parameter, "");

  station.chain = start_of_run(whole_run);
  station.start<Openitem>();
  EXPECT_THAT(office.printed(), HasSubstr("through period 12-99\n"));
  EXPECT_EQ(station.loaded(), "PERWRAP");
}

// All four reports are asked for, yet the report file holds just the charges and control passes to
// the display program with the parameter cleared, so receipts and master listing do not follow.
TEST_F(EndOfPeriodTest, OnTheScreenTheRunEndsWithTheCharges) {
  Process process(office, "DAYBOOK", start_of_run(whole_run, "S"));
  ASSERT_EQ(process.finish(), 0);

  EXPECT_EQ(reports_in(office.report_file()), "C");
  EXPECT_EQ(process.loaded(), "VQSDISPL");
  EXPECT_EQ(process.chain().parameter, "");
  EXPECT_EQ(process.chain().report_options, join(kOptionsUsedMark, "A              S"));
}

TEST_F(EndOfPeriodTest, OnlyTheBeginningOfTheParameterStartsARun) {
  // One blank in front is enough for the journal to run on its own and return to the menu.
  station.chain = start_of_run(' ' + whole_run);
  station.start<Daybook>();

  EXPECT_EQ(station.loaded(), "RCVPANEL");
  EXPECT_EQ(station.chain.parameter, "");
}

}  // namespace
}  // namespace kavlo
