/*
 * Runs the Payspeed report on small sets of payments and checks the printed chart line by line.
 * The fixture assigns clients to account executives, run() signs on, passes the options through
 * the chain and cuts the new printout into pages, and the tests pick lines from those pages by
 * index. The chart goes by executive, then client, then month, with a summary for each executive
 * and one for all. Afterwards the tests look at the program loaded next and at the options handed
 * to it.
 */
#include "programs/payspeed/payspeed.h"

#include "tests/support/workstation.h"

namespace kavlo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// From and thru, each as account executive, client and month; then the destination.
constexpr std::string_view kEverything = "       0100       1299P";

// clang-format off
constexpr const char* kRule   = "------------------------------------+-----------------+-----------------+----------------+-----------------+-----------------+--|";
constexpr const char* kScale  = "                       10  + 20  + 30  + 40  + 50  + 60  + 70  + 80  + 90  +100  +110  +120  +130  +140  +150  +160  +170  +180";
constexpr const char* kLegend = "                                     X = Average for the month   , A = Average for all months                                     ";
// clang-format on

// A line of the chart with its right border.
std::string bordered(std::string_view line) { return left_aligned(line, 128) + '|'; }

class PayspeedTest : public testing::Test {
 protected:
  // Of the executives only 400 is in EMPLOYEE, so 500 gets the text for a missing one. Client 0200
  // has no payment in any test, so executive 600 gets no page.
  PayspeedTest() {
    office.load("EMPLOYEE", {"400Ines Varga"});
    office.load("CLIENT", {client("0310Marlow Optics and Sons", "400"), client("0320Quill Press", "400"),
                           client("0100Tern Ferries", "500"), client("0200Never Billed", "600")});
  }

  // The executive's number follows directly after the first 155 columns of the record.
  static std::string client(std::string_view number_and_name, std::string_view ae) {
    return join(left_aligned(number_and_name, 155), ae);
  }

  // Gives the pages that this run printed.
  std::vector<Lines> run(std::string_view options = kEverything) {
    // The office keeps the printouts of earlier runs, so this run's output starts at the old
    // length.
    const std::size_t before = office.printed().size();
    station.chain = office.sign_on();
    station.chain.report_options = options;
    station.start<Payspeed>();

    std::vector<Lines> pages;
    for (const std::string& line : lines_of(office.printed().substr(before))) {
      // The setup mark opens a page. The output has to begin with one, because back() needs a page
      // to add the line to.
      if (line.ends_with("<setup>")) pages.emplace_back();
      pages.back().push_back(line);
    }
    return pages;
  }

  static Lines below_heading(const Lines& page, int count) { return {&page.at(15), &page.at(15 + count)}; }

  Office office;
  Workstation station{office};
};

// Averages drop the fraction: client 0310 has (20 + 31) / 2 = 25 for 11-10 and 91 / 3 = 30 over
// all months. Every payment weighs the same in a summary, so executive 400 gets 91 / 4 = 22 and
// all executives 104 / 5 = 20, not an average of averages.
TEST_F(PayspeedTest, ChartsEachClientThenEachExecutiveThenAllOfThem) {
  // A payment is the client, the year and month, and three digits of days. The one of 000 days
  // leaves its month bare for client 0320, whose own average is shown as 10, the low end of the
  // scale. It still counts for the executive: (40 + 0) / 2 = 20 in 01-26.
  office.load("ARD2PAY", {"03101011020", "03101011031", "03102601040", "03202601000", "01002602013"});
  const std::vector<Lines> pages = run();
  ASSERT_EQ(pages.size(), 3);

  // clang-format off
  Lines first_page{
      "<setup>",
      "26DEC26  10:30                                      AVERAGE DAYS TO PAY REPORT                                            Page    1",
      "TS                                                       Tidewater Studio                                                          ",
      " ", " ",
      " All AE's  and All Clients from 01-00  thru 12-99",
      " ", " ",
      "   Account Executive  400 Ines Varga                ",
      " ", " ",
      "Client No. & Name",
      "---------------------- ------------------------------------------Number of Days to Pay from Invoice Date------------------------",
      "       Month    Days   10  + 20  + 30  + 40  + 50  + 60  + 70  + 80  + 90  +100  +110  +120  +130  +140  +150  +160  +170  +180",
      "---------------------- -------------+-----------------+-----------------+----------------+-----------------+-----------------+--",
      bordered("0310  Marlow Optics an |"),
      bordered("      11-10     25     |         X"),
      bordered("      01-26     40     |                  X"),
      bordered("    average     30     |            A"),
      kRule,
      bordered("0320  Quill Press      |"),
               "      01-26 ",
      bordered("    average     10     |A"),
      kRule,
      bordered("AE Average             |"),
      bordered("      11-10     25     |         X"),
      bordered("      01-26     20     |      X"),
      bordered("    average     22     |      A"),
      kRule, kScale, kRule};
  // clang-format on
  first_page.resize(63, " ");
  // Blank lines fill the page so that the legend stands at its foot.
  first_page.emplace_back(kLegend);
  EXPECT_EQ(pages[0], first_page);

  // Page numbers start again at 1 with each executive and with the summary of all.
  EXPECT_THAT(pages[1][1], EndsWith("Page    1"));
  EXPECT_EQ(pages[1][8], "   Account Executive  500 * Not in Employee file *  ");
  // The list of months runs on from executive 400, so 11-10 and 01-26 appear here without figures
  // although 500 has payments in 02-26 alone.
  EXPECT_EQ(Lines(&pages[1].at(19), &pages[1].at(24)), (Lines{
                                                           bordered("AE Average             |"),
                                                           bordered("      11-10|"),
                                                           bordered("      01-26|"),
                                                           bordered("      02-26     13     |   X"),
                                                           bordered("    average     13     |   A"),
                                                       }));

  EXPECT_THAT(pages[2][1], EndsWith("Page    1"));
  EXPECT_EQ(pages[2][8], "   All Account Executive ");
  EXPECT_EQ(below_heading(pages[2], 5), (Lines{
                                            bordered("All AE's Average       |"),
                                            bordered("      11-10     25     |         X"),
                                            bordered("      01-26     20     |      X"),
                                            bordered("      02-26     13     |   X"),
                                            bordered("    average     20     |      A"),
                                        }));
  EXPECT_THAT(office.printed(), EndsWith(join(kLegend, "\n<end>\f\n")));
  EXPECT_EQ(station.loaded(), "RCVPANEL");
  EXPECT_EQ(station.chain.report_options, "");
}

// The scale starts with 10 days in column 25 and moves three columns for every 5 days. An average
// of 92 is nearest to 90, so 25 + 16 * 3 = 73, while 93 is nearer to 95 and gives 76. Values off
// the scale are held at its ends: 7 is shown as 10, and 250 as 180 in column 127.
TEST_F(PayspeedTest, MarksAnAverageAtTheNearestStepWithinTheScale) {
  office.load("ARD2PAY", {"03102601007", "03102602089", "03102603092", "03102604093", "03102605250"});
  const auto marked = [](std::string_view label, std::size_t column) {
    return bordered(left_aligned(label, column - 1) + 'X');
  };
  EXPECT_THAT(run().at(0), IsSupersetOf({marked("      01-26     10     |", 25), marked("      02-26     89     |", 73),
                                         marked("      03-26     92     |", 73), marked("      04-26     93     |", 76),
                                         marked("      05-26    180     |", 127)}));
}

// A blank end leaves its range open. Months compare by year first, so 12-25 lies before 01-26
// although its digits are higher. In the last case 0320 falls out by its number, 0310 by its month
// and 0100 by its payment in 01-27, which leaves 02-26.
TEST_F(PayspeedTest, TakesOnlyWhatLiesWithinEveryRangeAndOffersTheSelectionAgain) {
  office.load("ARD2PAY", {"03102512030", "03202601030", "01002602030", "01002701030"});
  const struct {
    std::string options;
    std::string selection_line;
    std::string charted;
  } cases[] = {
      {"500    0100       1299P", " AE 500 thru     for All CLients from 01-00  thru 12-99", "0100 02-26 01-27 "},
      {"       0100400    1299P", " AE     thru 400 for All CLients from 01-00  thru 12-99", "0310 12-25 0320 01-26 "},
      {"   03110100       1299P", " All AE's  for Clients 0311 thru      from 01-00  thru 12-99", "0320 01-26 "},
      {"4000100012650003101226P", " AE 400 thru 500 for Clients 0100 thru 0310 from 01-26  thru 12-26", "0100 02-26 "},
  };
  for (const auto& [options, selection_line, expected] : cases) {
    std::string charted;
    for (const Lines& page : run(options)) {
      EXPECT_EQ(page[5], selection_line);
      // Stops at the summary, whose title begins with A on either kind of page. Six blanks pick
      // out the month lines, since "average" is indented by four.
      for (auto line = page.begin() + 15; !line->starts_with('A'); ++line) {
        if (line->starts_with('0')) charted += line->substr(0, 5);
        if (line->starts_with("      ")) charted += line->substr(6, 6);
      }
    }
    EXPECT_EQ(charted, expected) << options;
    EXPECT_EQ(station.loaded(), "VQSROPTS");
    // A narrowed selection comes back behind a \xFF for another try, whereas the full one printed
    // to its end leads to RCVPANEL with the options cleared.
    EXPECT_EQ(station.chain.report_options, '\xFF' + options);
  }
}

TEST_F(PayspeedTest, CarriesALongClientAndItsSummaryOverToNewPages) {
  Lines payments;
  // One payment in each January from 10 to 51 makes 42 months. The client line and 41 months, up
  // to 01-50, fit on the first page, and 01-51 goes to the second below a repeated client line.
  for (int year = 10; year < 52; ++year) payments.push_back(join("0310", std::to_string(year), "01030"));
  office.load("ARD2PAY", payments);
  const std::vector<Lines> pages = run();

  ASSERT_EQ(pages.size(), 4);
  EXPECT_THAT(Lines(pages[0].begin() + 56, pages[0].end()),
              ElementsAre(StartsWith("      01-50"), " ", " ", " ", kLegend));
  EXPECT_THAT(below_heading(pages[1], 5),
              ElementsAre(StartsWith("0310"), StartsWith("      01-51"), StartsWith("    average"), kRule, " "));
  EXPECT_THAT(pages[2][1], EndsWith("Page    3"));
  // The executive's summary starts on a page of its own instead of filling up the second, which
  // ends with the client's average.
  EXPECT_THAT(pages[2][15], StartsWith("AE Average"));
}

TEST_F(PayspeedTest, SumsUpWhatWasReadBeforeEsc) {
  office.load("ARD2PAY", {"03102601020", "03102602090", "03202601090"});
  // Esc arrives before the second payment is counted. The average is therefore 20, where both
  // payments of client 0310 would give 55.
  station.type_at_poll(2, "<Esc>");
  run();

  EXPECT_THAT(office.printed(), HasSubstr("    average     20 "));
  EXPECT_THAT(office.printed(), Not(HasSubstr("Quill")));
  EXPECT_THAT(office.printed(), EndsWith("\n*****  PRINTING TERMINATED BY THE OPERATOR *****<end>\f\n"));
  EXPECT_EQ(station.loaded(), "VQSROPTS");
  EXPECT_EQ(station.chain.report_options, join('\xFF', kEverything));
}

TEST_F(PayspeedTest, TellsNoPaymentsFromAMissingFile) {
  const Lines page = run().at(0);
  EXPECT_EQ(page[8], "   All Account Executive ");
  EXPECT_THAT(below_heading(page, 3),
              ElementsAre(" ", " ", StartsWith(blanks(43) + "**No Average Days to pay records to print.**")));

  // ARD2PAY is not put back for the second round, so CLIENT has to be named even with both files
  // gone.
  for (const std::string_view file : {"ARD2PAY", "CLIENT"}) {
    office.remove_file(file);
    run();
    EXPECT_TRUE(station.shows("Error 53"));
    EXPECT_TRUE(station.shows(file));
  }
}

}  // namespace
}  // namespace kavlo
