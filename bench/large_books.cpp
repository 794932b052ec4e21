/*
 * Builds the records of a busy agency's books in memory and loads them into an office, file by
 * file, at the end. Each transaction is either a new charge or a receipt for an earlier charge
 * that is still unpaid, and adds to the balance, history and list files as it goes. The statements
 * come after all transactions because they replay the charges kept for each client. The random
 * numbers start from a fixed seed, so the same count gives the same books.
 */
#include "bench/large_books.h"

#include <map>
#include <random>

#include "datafiles/records/archarg.h"
#include "datafiles/records/arctl.h"
#include "datafiles/records/arhist.h"
#include "datafiles/records/arinvbal.h"
#include "datafiles/records/arrecdet.h"
#include "datafiles/records/arrechdr.h"
#include "datafiles/records/arstatm.h"
#include "datafiles/records/arstptr.h"
#include "datafiles/records/artrans.h"
#include "datafiles/records/arufix.h"
#include "datafiles/records/client.h"
#include "shell/number_text.h"

namespace kavlo {
namespace {

constexpr int kExecutives = 40;
constexpr int kTransactionsPerClient = 200;
constexpr int kMostClients = 9999;
constexpr int kLinesPerReceipt = 4;

// Zeros fill the left: code(7, 3) is 007.
std::string code(int number, std::size_t width) { return right_aligned(number_text(number), width, '0'); }

class Generator {
 public:
  // One client for every 200 transactions: 1,000,000 give 5000, and 100 still give one. The upper
  // bound keeps client numbers within four digits.
  Generator(const Office& office, int transactions)
      : office_(office),
        transactions_(transactions),
        invoices_(std::clamp(transactions / kTransactionsPerClient, 1, kMostClients)) {}

  void run() {
    make_masters();
    for (int number = 0; number < transactions_; ++number) make_transaction(number);
    make_statements();
    for (const auto& [name, records] : files_) office_.load(name, records);
  }

 private:
  template <typename Layout>
  void add(const Layout& record) {
    files_[Layout::kFile.name].push_back(record.record());
  }

  void make_masters() {
    files_["ARCTLGL"] = {" 2612"};
    for (int number = 1; number <= kExecutives; ++number) files_["EMPLOYEE"].push_back(code(number, 3) + "Executive");
    for (int number = 1; number <= std::ssize(invoices_); ++number) {
      Client client;
      client.number = code(number, 4);
      client.name = "Client " + number_text(number);
      // Stays within 1 to 40: client 1 gets 002 and client 40 gets 001.
      client.ae = code(number % kExecutives + 1, 3);
      add(client);
    }
  }

  // In the order of their dates, as posting would add them. Most invoices are paid some time later.
  void make_transaction(int number) {
    const bool receipt = !unpaid_.empty() && random_() % 100 < 45;
    // The chosen charge goes to the back, where make_receipt can drop it without moving the
    // others. Its image is copied into the line first, so the receipt inherits client, invoice and
    // amount.
    if (receipt) std::swap(unpaid_[random_() % unpaid_.size()], unpaid_.back());
    Artrans line(receipt ? unpaid_.back() : "");
    line.period = "2612";
    // Runs from 01 to 28 and never falls as the number rises: of 1,000,000 transactions, the last
    // gives 27 + 1.
    line.trans_date = "2612" + code(static_cast<int>(number * 28LL / transactions_) + 1, 2);
    line.tail_mark = kLiveTailMark;
    receipt ? make_receipt(line, number) : make_charge(line);
    add(line);
    if (number % 10 == 0) make_list_items(line, number / 10);
  }

  void make_charge(Artrans& line) {
    const std::size_t client = random_() % invoices_.size();
    line.trans_type = "C";
    line.source = random_() % 2 == 0 ? "P" : "M";
    line.client = code(static_cast<int>(client) + 1, 4);
    // Numbers each client's invoices from 00001 without gaps, by counting the charges already
    // kept.
    line.invoice = code(static_cast<int>(invoices_[client].size()) + 1, 5);
    line.amount = Money::from_cents(static_cast<std::int64_t>(random_() % 20'000) + 100);
    line.debit_acct = "1200.00";
    line.credit_acct = "4000.00";
    line.description = "Campaign work";
    // The image is taken only now, when every field is set, since receipts and statements are made
    // from it later.
    unpaid_.push_back(line.record());
    invoices_[client].push_back(line.record());
    add(Arinvbal(join(line.client, line.invoice, line.amount, line.trans_date)));
  }

  void make_receipt(Artrans& line, int number) {
    unpaid_.pop_back();
    line.trans_type = line.source = "R";
    line.check = line.serial = code(number % 99'999, 5);
    line.debit_acct = "1010.00";
    line.credit_acct = "1200.00";
    line.description = "Payment, thank you";
    add(Arhist(join(line.client, line.check, line.trans_date, line.invoice, line.amount, line.amount, line.amount,
                    line.period, line.serial)));
    files_["ARD2PAY"].push_back(join(line.client, line.period, code(number % 120, 3)));
  }

  void make_list_items(const Artrans& line, int number) {
    const std::string head =
        join(line.client, line.period, line.trans_date, line.amount, line.debit_acct, line.credit_acct);
    files_["ARAUDIT"].push_back(head);

    Archarg charge;
    charge.set_record(line.record().substr(0, 45));
    charge.source = "O";
    add(charge);

    for (const char* type : {"R", "C"}) {
      // Four items share a receipt: items 0 to 3 give 00001 for R and 00002 for C, items 4 to 7
      // give 00003 and 00004. Only the first of the four adds the header, whose receipt key must
      // be unique.
      const std::string receipt = code(number / kLinesPerReceipt * 2 + (*type == 'R' ? 1 : 2), 5);
      Arrechdr header;
      header.set_record(type + head);
      header.receipt = receipt;
      header.entry_oper = "101";
      if (number % kLinesPerReceipt == 0) add(header);

      Arrecdet detail;
      detail.receipt = receipt;
      detail.invoice = line.invoice;
      detail.applied_amount = line.amount;
      add(detail);
    }

    Arufix audit;
    // The 20 characters before the transaction put its client and invoice at 22, where the key of
    // ARUFIX expects them.
    audit.set_record(join("TNN", line.trans_date, "09:00:00101", line.record()));
    add(audit);
  }

  void make_statements() {
    Arctl layout;
    layout.last_detail_line = "50";
    layout.detail_style = "G";
    layout.print_aging = "Y";
    add(layout);
    Arstatm run;
    run.statement_date = "261231";
    add(run);

    for (int number = 1; const Lines& charges : invoices_) {
      files_["ARSTPTR"].push_back(' ' + code(number++, 4));
      for (const std::string& image : charges) {
        const Artrans charge(image);
        Arstptr line;
        line.set_record(join(" O", charge.invoice, charge.trans_date, 'C', charge.description));
        line.amount = charge.amount;
        add(line);
        // The same record is added twice, and only the line type differs.
        line.line_type = "Y";
        add(line);
      }
      files_["ARSTPTR"].emplace_back(" $$END     100.00");
    }
  }

  const Office& office_;
  int transactions_;
  std::mt19937 random_{1};
  // The keys are views and own nothing, so the names must outlive the generator.
  std::map<std::string_view, Lines> files_;
  std::vector<Lines> invoices_;  // each client's charges
  Lines unpaid_;
};

}  // namespace

void generate_books(const Office& office, int transactions) { Generator(office, transactions).run(); }

}  // namespace kavlo
