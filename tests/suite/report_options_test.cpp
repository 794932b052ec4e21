/*
 * Checks the program that asks for a report's options and then loads the report. ask_for starts it
 * as the menu does, with a fresh sign-on and the report's name in chain.next, while come_back
 * starts it again on the chain block that the last run left. F9, or Enter on the last field, ends
 * the questions. The tests then compare the option string, in which each answer has fixed columns,
 * and the parameter, or look for the message on row 23 when an answer is refused.
 */
#include "suite/vqsropts/report_options.h"

#include <fstream>

#include "report/print_capture.h"
#include "tests/support/workstation.h"

namespace kavlo {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ReportOptionsTest : public testing::Test {
 protected:
  void ask_for(std::string_view report, std::string_view parameter = "") {
    station.chain = office.sign_on();
    station.chain.next = report;
    station.chain.parameter = parameter;
    station.start<ReportOptions>();
  }

  void come_back() {
    // The options of the run before stay in the block, and the program has to find its earlier
    // answers there.
    station.chain.next = kOptionsProgram;
    station.start<ReportOptions>();
  }

  // Blanks at the end are dropped, so the tables of expected strings can leave them out.
  std::string options() const { return std::string(right_trimmed(station.chain.report_options)); }

  Office office;
  Workstation station{office};
};

TEST_F(ReportOptionsTest, LaysTheAnswersOutAsEachReportReadsThem) {
  // An upper limit left open in a five-character field is handed on as five 0xFF bytes, which sort
  // after every digit.
  const std::string high(5, '\xFF');
  // Ranges are typed in pairs but stored with all lower limits first. For PAYSPEED the pairs 1-2,
  // 3-4 and 11-25 to 02-26 become 001 0003 1125, then 002 0004 0226, then S. In the PERCASH case a
  // 7 is typed before the choice is changed to C, and it must not reach the options. At the end of
  // a period, answering n leaves \xF2 out of the bytes added to the parameter.
  const struct {
    std::string report, parameter, keys, options, handed_parameter;
  } cases[] = {
      {"CASHLIST", "", "<Enter>", "S", ""},
      {"CASHLIST", "3", "<Enter>", "P", "3"},
      {"NOTICES", "R", "p<F9>", "P", "R"},
      {"NOTICES", "", "<F9>", "122626" + blanks(23) + "P", ""},
      {"PERBILLS", "", "<Enter><Enter><Enter><Enter>", "A" + blanks(14) + "S", ""},
      {"PERBILLS", "", "<Tab><Tab>7<Tab>ab<F9>", "A007AB " + blanks(8) + "S", ""},
      {"PERCASH", "", "<Tab><Tab>7<Up>c<Tab>12<Tab>340<Enter>", "C      00120340S", ""},
      {"OPENITEM", "", "<F9>", "        N1299S", ""},
      {"OPENITEM", "", "<Tab>1<Tab>2<Tab>y<Tab>3<Tab>26<Enter>", "00010002Y0326S", ""},
      {"PAYSPEED", "", "<F9>", "       0122       1299S", ""},
      {"PAYSPEED", "", "<Tab>1<Tab>2<Tab>3<Tab>4<Tab>11<Tab>25<Tab>2<Tab>26<F9>", "0010003112500200040226S", ""},
      {"PAYTRAIL", "", "<F9>", blanks(13) + high + "01001299     " + high + "YS", ""},
      {"PAYTRAIL", "", "<Tab>1<Tab>2<Tab>3<Tab>4<Tab>5<Tab>6<Tab>7<Tab>8<Tab>9<Tab>10<Tab>n<Enter>",
       "000100020000300004050607080000900010NS", ""},
      {"DAYBOOK", "ENDOFPERIOD", "<F9>", "P", "ENDOFPERIOD\xF1\xF2\xF3"},
      {"DAYBOOK", "ENDOFPERIOD", "<Down><Down>n<F9>", "P", "ENDOFPERIOD\xF1\xF3"},
      {"REBALLOG", "", "<Enter>y<Enter>", "P", "A"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.report + ' ' + each.keys);
    ask_for(each.report, each.parameter);
    station.type(each.keys);
    EXPECT_EQ(station.loaded(), each.report);
    EXPECT_EQ(options(), each.options);
    EXPECT_EQ(station.chain.parameter, each.handed_parameter);
  }
}

TEST_F(ReportOptionsTest, RefusesBadAnswersAndSaysWhy) {
  // PgUp moves off a field whose range is wrong, and F9 must still find it. The range from 01-26
  // to 12-25 is refused because the year counts before the month. The NOTICES case with 2 and 29
  // leaves the year at 26, which has no 29 February.
  const struct {
    std::string_view report, parameter, keys, told;
  } cases[] = {
      {"DAYBOOK", "", "x<Enter>", "Type S = screen, P = printer."},
      {"DAYBOOK", "", "1<F9>", "Type S = screen, P = printer."},
      {"DAYBOOK", "ENDOFPERIOD", "s<F9>", "Type P = printer"},
      {"OPENITEM", "", "<Tab>20<Tab>10<Tab>", "This range ends before it begins."},
      {"OPENITEM", "", "<Tab>20<Tab>10<PgUp><F9>", "This range ends before it begins."},
      {"OPENITEM", "", "<Up><Up>13<Tab>", "Type a month, from 1 to 12."},
      {"OPENITEM", "", "<Up>26<F9>", "Give both the month and the year"},
      {"PAYSPEED", "", "<Up><Up><Up><Up>12<Tab>21<F9>", "reaches back to 01-22 only"},
      {"PAYSPEED", "", "<Up><Up><Up><Up>1<Tab>26<Tab>12<Tab>25<F9>", "This range ends before it begins."},
      {"NOTICES", "", "<Tab>2<Tab>29<F9>", "That month has no such day."},
      {"NOTICES", "", "<Tab> <F9>", "Give the whole date."},
  };
  for (const auto& [report, parameter, keys, told] : cases) {
    ask_for(report, parameter);
    station.type(keys);
    // Still waiting for a key means that the report was not loaded in spite of the bad answer.
    EXPECT_TRUE(station.waiting()) << keys;
    EXPECT_THAT(station.row(23), HasSubstr(told)) << keys;
  }
}

TEST_F(ReportOptionsTest, TakesTheDayFirstWhereThatIsTheCustom) {
  station.settings->date_order = DateOrder::kDayFirst;
  ask_for("NOTICES");
  station.type("<Tab>31<Tab>1<Tab>27<Enter>");
  // Only the typing order follows the custom; the report still gets the month first, so 31, 1, 27
  // becomes 013127.
  EXPECT_THAT(options(), StartsWith("013127"));
}

TEST_F(ReportOptionsTest, OffersTheLastAnswersAgainWithTheOpenLimitsStillBlank) {
  ask_for("PAYTRAIL");
  station.type("p<Tab>230<Tab><Tab>17<F9>");
  const std::string first = station.chain.report_options;

  // The answers must be recognised with the mark in front and without it, and the string handed on
  // again carries no mark.
  for (const std::string& mark : {std::string(1, kOptionsUsedMark), std::string()}) {
    station.chain.report_options.insert(0, mark);
    come_back();
    // The 0xFF bytes and the widest dates that stand for open limits must not appear as if someone
    // had typed them.
    EXPECT_THAT(station.screen(), AllOf(HasSubstr("00017  thru  _____"), HasSubstr("__-__  thru  __-__")));
    station.type("<F9>");
    EXPECT_EQ(station.loaded(), "PAYTRAIL");
    EXPECT_EQ(station.chain.report_options, first);
  }

  come_back();
  station.type("<Esc>");
  EXPECT_EQ(station.loaded(), "RCVPANEL");
}

TEST_F(ReportOptionsTest, AStoppedEditListStillLeadsToPosting) {
  ask_for("CASHLIST", "3");
  station.type("<F9>");

  // This is the block as a stopped edit list leaves it: the posting program is already named, and
  // the parameter holds a date, a NUL and a time, 14 bytes in all. The options must turn that back
  // into CASHLIST with 3, or the new list would no longer lead to posting.
  station.chain.next = "CASHPOST";
  station.chain.parameter = std::string("26DEC26 \00010:30", 14);
  station.start<ReportOptions>();
  station.type("<F9>");
  EXPECT_EQ(station.loaded(), "CASHLIST");
  EXPECT_EQ(station.chain.parameter, "3");
}

TEST_F(ReportOptionsTest, HonoursTheRequestForTheAuditListOnceAndKeepsItsWishForAllRecords) {
  // The request is written straight into the packed settings, so these are packed by hand and the
  // unpacked copy is dropped.
  station.chain.shared_settings = station.settings->pack();
  station.settings.reset();
  set_options_request(station.chain.shared_settings, kAuditListRequest);
  station.start<ReportOptions>();
  station.type("<F9>");
  EXPECT_EQ(station.loaded(), "REBALLOG");
  // The request is blanked once it is taken, so it cannot call up the list a second time.
  EXPECT_EQ(options_request(station.chain.shared_settings), "  ");

  station.chain.parameter = "A";
  come_back();
  station.type("<F9>");
  EXPECT_EQ(station.loaded(), "REBALLOG");
  EXPECT_EQ(station.chain.parameter, "A");
}

TEST_F(ReportOptionsTest, CapturesForANetworkPrinterAndForNothingElse) {
  station.settings->net_mode = 1;
  ask_for("OPENITEM");
  EXPECT_THAT(station.row(6), testing::EndsWith("0-9 = network"));
  station.type("1<Tab>256<Tab>");
  EXPECT_TRUE(station.shows("up to 255"));
  station.type("2<Tab>y<Tab>4<F9>");

  // Behind N1299 come the printer 1 and the 2 as 002, and after the blanks Y and the 4 as 004.
  // Printers count from 0, so 1 picks studio.
  EXPECT_EQ(options(), "        N12991002" + blanks(15) + "Y004");
  const PrintCapture capture(station.chain);
  EXPECT_TRUE(capture.is_on());
  EXPECT_THAT(capture.ticket({"office", "studio"}), testing::FieldsAre("studio", 2, 4, "KAVLO"));

  come_back();
  station.type("p<F9>");
  // The same capture object must follow the new answer in the chain block.
  EXPECT_FALSE(capture.is_on());
}

TEST_F(ReportOptionsTest, TellsOfAPrintoutOnlyWhenThereIsOne) {
  ask_for("OPENITEM");
  station.type("<F9>");
  come_back();
  EXPECT_THAT(station.row(24), HasSubstr("Printed output goes to"));

  station.type("p<F9>");
  // The printer of this office is a file, and writing to it here takes the place of a printed
  // report.
  std::ofstream(station.installation.printer) << "a page";
  come_back();
  EXPECT_THAT(station.row(24), AllOf(HasSubstr("The printout is at the end of"), HasSubstr("/printer")));
}

}  // namespace
}  // namespace kavlo
