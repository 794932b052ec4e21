/*
 * Sets up the books for tests of the Notices program: a layout, a prepared run, one client and the
 * print file ARSTPTR. The layout and the run stay in memory, where a test can alter them, until
 * `start` writes both and runs the program. Clients and statements go to the files at once, so
 * they have to be added before the run that should see them.
 */
#pragma once

#include <string>
#include <string_view>

#include "programs/notices/notices.h"
#include "tests/support/workstation.h"

namespace kavlo {

// A line record of the print file.
struct Item {
  char type = 'C';
  std::string amount = "100.00";
  std::string date = "261215";
  std::string invoice = "00100";
  char section = 'O';
  char show_invoice = 'Y';
  std::string reference = "    ";
};

// Books with a prepared run, and a layout whose blocks follow each other without a gap. The records can be changed
// until `start`, which stores them.
class StatementBooks : public testing::Test {
 protected:
  StatementBooks() {
    layout.last_detail_line = "55";
    layout.remit(1) = "Pay to:";
    layout.remit(2) = " Tidewater Studio";
    layout.remit(3) = "Box 12";
    layout.o_caption = "Earlier";
    layout.o_total_caption = "Earlier in all";
    layout.c_total_caption = "This month in all";
    layout.r_caption = "Received";
    layout.ref_caption = "Your order";
    layout.total_rule = "=====";
    layout.due_caption = "Please pay";
    layout.credit_caption = "In your favour";
    layout.dunning(2) = "Thirty days net.";
    layout.aging_caption = "By age";
    layout.age_days(1) = "030";
    layout.age_days(2) = "060";
    layout.age_days(3) = "090";
    layout.age_days(4) = "120";
    layout.detail_style = "G";
    layout.print_aging = "Y";

    run.date_text = "December 31, 2026 noon";
    run.statement_date = "261231";
    run.printed = "N";

    add_client("0310", "Marlow Optics", {"4 Lens Lane", "", ""});
    station.chain.report_options = "123126";
  }

  // The address needs three entries, blank ones included, because `at` throws on a shorter list.
  void add_client(std::string_view number, std::string_view name, const Lines& address, std::string_view ae = "400") {
    Client client;
    client.number = number;
    client.name = name;
    client.address1 = address.at(0);
    client.address2 = address.at(1);
    client.address3 = address.at(2);
    client.attn = "Accounts";
    client.ae = ae;
    office.add(client);
  }

  // A statement is an opening record with the client, one record for each item, and a closing
  // $$END record with the balance. Calls add up in the file, so several statements stand in the
  // order of the calls. The balance is written as given and not checked against the items.
  void add_statement(std::string_view client, const std::vector<Item>& items, std::string_view balance) {
    Lines records{join(' ', client)};
    for (const Item& item : items) {
      records.push_back(join(' ', item.section, item.invoice, item.date, item.type, left_aligned("Studio time", 50),
                             item.show_invoice, item.reference, ' ', right_aligned(item.amount, 11)));
    }
    records.push_back(join(" $$END", right_aligned(balance, 11)));
    office.load("ARSTPTR", records);
  }

  void start() {
    store(layout);
    store(run);
    // Noted before the program runs, so that `printed` leaves out the output of earlier starts.
    printed_before_ = office.printed().size();
    station.start<Notices>();
  }

  // Makes this the file's one record.
  template <typename Layout>
  void store(const Layout& record) {
    // Without this, a second `start` would add another record beside the first.
    office.remove_file(Layout::kFile.name);
    office.add(record);
  }

  // Since the last start.
  [[nodiscard]] std::string printed() const { return office.printed().substr(printed_before_); }

  Office office;
  Workstation station{office};
  Arctl layout;
  Arstatm run;

 private:
  std::size_t printed_before_ = 0;
};

}  // namespace kavlo
