/*
 * Runs the charge listing against a simulated office and checks the printout together with what a
 * run leaves behind: the stamp in the control record, the next program loaded and its options. The
 * fixture seeds two accounts and a control record with status 0, and a test that needs charges
 * adds them before start(). Keys and file changes meant for the middle of a listing are tied to a
 * numbered poll beforehand; keys that answer an error are typed after start() returns. Files
 * outlive a run, so a test that starts the program twice must reset what the first run changed.
 */
#include "programs/billlist/billlist.h"

#include "tests/support/paper.h"
#include "tests/support/workstation.h"

namespace kavlo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;

// A test names just the fields it cares about. An empty discount prints no discount line, while
// 0.00 still prints one, as client 0200 shows in the first test.
struct Charge {
  std::string client = "0310";
  std::string source = "O";
  std::string amount = "10.00";
  std::string discount;
  std::string update_flag;
};

class BilllistTest : public testing::Test {
 protected:
  BilllistTest() {
    // The first name fills all 30 columns before the type letter, so the listing has to cut it:
    // the account table expects "colou".
    office.load("GLACCTNN", {"0400.00Sales of every kind and colourH", "1200.00Receivables                   N"});
    set_status("0");
  }

  // The fixed-width text supplies invoice 70001, period 2612 and date 261203, and the other fields
  // are then set by name. Repeated calls accumulate, since the first test finds all four of its
  // charges in one listing.
  void add(const Charge& charge, int copies = 1) {
    Archarg record;
    record.set_record(join(' ', charge.client, "700012612261203", right_aligned(charge.amount, 11), "1200.000400.00",
                           charge.source, "Spring catalogue, photography and retouching    104"));
    record.disc_amount = charge.discount;
    record.job = "J210";
    record.disc_exp_date = "270115";
    record.entry_date = "261204";
    record.entry_time_hh = "09";
    record.entry_time_mi = "41";
    record.update_flag = charge.update_flag;
    office.load("ARCHARG", Lines(copies, record.record()));
  }

  void set_status(std::string_view status, std::string_view period = "2612") {
    Arctlgl control;
    control.period = period;
    control.charges_status = status;
    // The old record has to go first, because control() reads record 0 and would otherwise still
    // find the old one.
    office.remove_file("ARCTLGL");
    office.add(control);
  }

  // The control record's period, status and stamp.
  [[nodiscard]] std::string control() const {
    Arctlgl record;
    record.set_record(office.dump("ARCTLGL").at(0));
    // Trimming turns a blank stamp into nothing, which is why an unstamped record compares equal
    // to plain "2612 0".
    return join(record.period, ' ', record.charges_status, right_trimmed(record.charges_stamp));
  }

  const std::string unstamped = "2612 0";
  // These are four raw byte values, 126, 26, 10 and 30, not digits. The last one is not a blank,
  // so the trimming in control() leaves the stamp whole.
  const std::string stamp = {12 * 10 + 6, 26, 10, 30};
  // Members are initialized in the order of declaration, so this must stay below stamp, just as
  // station must stay below office.
  const std::string stamped = "2612 2" + stamp;
  Office office;
  Workstation station{office};
};

// Clients go in from high to low to show that the listing sorts them. Sources O and X both count
// as other entry: 5.00 - 20.10 = -15.10, and only these two show accounts and reach the debit and
// credit table. With 1,250.00 and 300.00 the total is 1,534.90.
TEST_F(BilllistTest, ListsTheChargesByClientAndDistributesOnlyOtherEntries) {
  add({.client = "0400", .source = "P", .amount = "1250.00", .discount = "25.00"});
  add({.client = "0300", .source = "M", .amount = "300.00", .update_flag = "U"});
  add({.client = "0200", .source = "X", .amount = "-20.10", .discount = "0.00"});
  add({.client = "0100", .source = "O", .amount = "5.00"});
  station.settings->date_order = DateOrder::kDayFirst;
  // The expected heading shows no code beside the studio name, although the first byte is a
  // letter.
  station.settings->heading_code = {'T', '\0'};
  station.start<Billlist>();

  // clang-format off
  EXPECT_EQ(lines_of(office.printed()), (Lines{
      "<setup>",
      "26DEC26  10:30                                               CHARGES                                                     Page    1",
      "                                                         Tidewater Studio                                                         ",
      "", "",
      "                      Job                                              Fr  Acctng                 Debit   Credit ",
      "Clnt  Inv #  Date     No.  Statement Description                       om  Period        Amount  Account Account Entered/change Oper",
      "----  -----  -------- ---- ------------------------------------------- --  ------  ------------  ------- ------- -------------- ----",
      "0100  70001  03-12-26 J210 Spring catalogue, photography and retouchin OT   12-26          5.00  1200.00 0400.00 04-12-26 09:41  104",
      "0200  70001  03-12-26 J210 Spring catalogue, photography and retouchin OT   12-26        -20.10  1200.00 0400.00 04-12-26 09:41  104",
      "                                   $0.00  Discount  Exp 01-15-27",
      "0300  70001  03-12-26 J210 Spring catalogue, photography and retouc *  MB   12-26        300.00                  04-12-26 09:41  104",
      "0400  70001  03-12-26 J210 Spring catalogue, photography and retouchin PB   12-26      1,250.00                  04-12-26 09:41  104",
      "                                  $25.00  Discount  Exp 01-15-27",
      "                                                                                  -------------",
      "                                                     From Production Billing          $1,250.00",
      "                                                     From Media Billing                 $300.00",
      "                                                     From other entry                   -$15.10",
      "                                                                                  -------------",
      "                                                     Total charges                    $1,534.90",
      "                                                                                  =============",
      " ", " ",
      "   * = Invoice Update, PB = Production Billing invoice, MB = Media Billing invoice, OT = Other manual entry of invoices",
      "", "",
      "         Acctng        G/L                                              Debit            Credit",
      "         Period        Account   Account Name                           Amount           Amount",
      "         ------        -------   -----------------------------   -------------    -------------",
      "         12-26          400.00   Sales of every kind and colou            0.00           -15.10",
      "                       1200.00   Receivables                            -15.10             0.00",
      "                                                                 -------------    ------------- ",
      "                                          Total other charges           -15.10           -15.10",
      " ", " ", " ",
      "<end>\f"}));
  // clang-format on
  EXPECT_FALSE(office.has_file("ARGLT101"));
}

TEST_F(BilllistTest, StampsOnlyAListThatReachedThePrinterWithAllItsCharges) {
  add({});
  struct Case {
    std::string parameter, options;
    int esc_at_poll;
    Lines expected;  // the control record, the program loaded, and the options that it is given
  };
  // There is one charge, so Esc at poll 1 comes before it is listed and prevents the stamp, while
  // Esc at poll 2 comes after it and the stamp is still made. Zero stands for a run without Esc. A
  // list for the screen is never stamped.
  const Case cases[] = {
      {"7", "P", 0, {stamped, "BILLPOST", "P"}},   {"3", "P", 0, {stamped, "RCVPANEL", ""}},
      {"7", "S", 0, {unstamped, "VQSDISPL", "S"}}, {"7", "P", 1, {unstamped, "VQSROPTS", "P"}},
      {"7", "P", 2, {stamped, "VQSROPTS", "P"}},
  };
  for (const Case& run : cases) {
    // An earlier case may have left status 2 behind, which would hide whether this run stamps.
    set_status("0");
    station.chain.parameter = run.parameter;
    station.chain.report_options = run.options;
    station.type_at_poll(run.esc_at_poll, "<Esc>");
    station.start<Billlist>();
    EXPECT_EQ((Lines{control(), station.loaded(), station.chain.report_options}), run.expected);
    EXPECT_EQ(station.chain.parameter, run.parameter);
  }
}

// No charge is added here. Status 0 gives the short message and no stamp, whereas status 1 with
// the same lack of charges gives a full listing with a zero total, a stamp and the step to
// BILLPOST.
TEST_F(BilllistTest, BelievesThatThereAreNoChargesOnlyWithStatusZero) {
  station.chain.parameter = "7";
  station.start<Billlist>();
  EXPECT_THAT(pages_of(office.printed(), 8), ElementsAre(ElementsAre("There are no Charges to print.", "<end>")));
  EXPECT_EQ(control(), unstamped);
  EXPECT_EQ(station.loaded(), "RCVPANEL");

  set_status("1");
  station.start<Billlist>();
  EXPECT_THAT(office.printed(), HasSubstr("Total charges                        $0.00"));
  EXPECT_EQ(control(), stamped);
  EXPECT_EQ(station.loaded(), "BILLPOST");
}

// The 53 charges and the one with a discount make 55 lines, so the discount stays on page one even
// as its last line. Page two takes 45 more charges. The totals do not fit in what is left there
// and move to page three as a block.
TEST_F(BilllistTest, KeepsADiscountWithItsChargeAndTheTotalsTogether) {
  add({.client = "0100"}, 53);
  add({.client = "0200", .discount = "1.00"});
  add({.client = "0300"}, 46);
  station.type_at_poll(100, "<Esc>");  // leaves nine lines
  station.start<Billlist>();

  const std::vector<Lines> pages = pages_of(office.printed(), 8);
  ASSERT_THAT(pages, ElementsAre(SizeIs(55), SizeIs(45), SizeIs(11)));
  EXPECT_THAT(pages[0].back(), HasSubstr("Discount"));
  // Esc at poll 100 stops the run before the last of the 100 charges, so 99 charges of 10.00 are
  // totalled.
  EXPECT_THAT(pages[2][5], EndsWith("$990.00"));
  EXPECT_EQ(pages[2].back(), join(kTerminatedMessage, "<end>"));
}

TEST_F(BilllistTest, DoesNotStampWhileThePrinterHasNotTakenTheLastByte) {
  add({});
  station.start<Billlist>();
  // The first run serves to measure the complete output; the second produces the same list on a
  // printer that stops one byte short of it.
  const std::size_t length = office.printed().size();

  set_status("0");
  station.chain.parameter = "7";
  station.break_printer(length - 1);
  station.start<Billlist>();
  // Parameter 7 would lead to BILLPOST after a complete list; giving up at the printer error leads
  // to the menu instead.
  station.type("<Enter><Esc>");
  EXPECT_EQ(control(), unstamped);
  EXPECT_EQ(station.loaded(), "RCVPANEL");
}

TEST_F(BilllistTest, StampsTheControlRecordAsItIsAfterTheListing) {
  add({});
  // The record is replaced while the listing runs. Finding period 2701 afterwards proves that the
  // program stamps the current record and does not write back a copy read at the start.
  station.at_poll(1, [this] { set_status("1", "2701"); });
  station.start<Billlist>();
  EXPECT_EQ(control(), "2701 2" + stamp);
}

// Without a control record there is no status 0 to rely on, so the full listing is printed even
// though no charges exist. A single key must then be enough to reach the menu.
TEST_F(BilllistTest, ListsWithoutAControlRecordAndReportsThatOnce) {
  office.remove_file("ARCTLGL");
  station.chain.parameter = "7";
  station.start<Billlist>();
  EXPECT_TRUE(station.shows("Error 248 "));
  EXPECT_THAT(office.printed(), HasSubstr("Total charges"));

  station.type(" ");
  EXPECT_EQ(station.loaded(), "RCVPANEL");
}

TEST_F(BilllistTest, StartsANewCaptureOnlyForThePostingProgramOnANetworkPrinter) {
  add({});
  station.settings->net_mode = 1;
  station.installation.spooler = "true";
  struct Case {
    std::string parameter, options;
    int esc_at_poll;
    bool capturing;
    int copies;
  };
  // The copy count tells the captures apart: 3 comes from the options and means a new capture, 1
  // with capture on means that the one started below was kept, as after Esc.
  const Case cases[] = {
      {"7", "2003", 0, true, 3}, {"7", "P003", 0, false, 1}, {"", "2003", 0, false, 1}, {"", "2003", 2, true, 1}};
  for (const Case& run : cases) {
    station.chain = office.sign_on();
    station.chain.parameter = run.parameter;
    station.chain.report_options = run.options;
    PrintCapture capture(station.chain);
    capture.lpt_capture(PrintCapture::Switch::kStart);
    station.type_at_poll(run.esc_at_poll, "<Esc>");
    station.start<Billlist>();
    // The subtraction gives the index of the case, which works only while run is a reference into
    // the array.
    EXPECT_EQ(capture.is_on(), run.capturing) << "case " << &run - cases;
    EXPECT_EQ(capture.ticket({}).copies, run.copies) << "case " << &run - cases;
  }
}

}  // namespace
}  // namespace kavlo
