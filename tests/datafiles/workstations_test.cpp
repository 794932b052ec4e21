// Several real processes on the same books.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "datafiles/records/arinvbal.h"
#include "datafiles/records/artrans.h"
#include "datafiles/records/arufix.h"
#include "tests/support/office.h"

namespace kavlo {
namespace {

constexpr int kWorkstations = 4;
constexpr int kRounds = 25;
constexpr Money kCent = Money::from_cents(1);

class WorkstationsTest : public testing::Test {
 protected:
  // Runs `work` in several processes at once, and expects each to give true.
  void on_every_workstation(const std::function<bool(Books&, int number)>& work) const {
    for (int number = 0; number < kWorkstations; ++number) {
      if (fork() != 0) continue;
      bool sound = false;
      const int error = error_of([&] {
        BooksAccess access(office);
        sound = work(access.books, number);
      });
      // _exit runs no destructors or exit handlers, so a child does not destroy its copy of the
      // office or go on into the remaining tests. Work that gives false without an error number
      // still exits with 1.
      _exit(sound ? 0 : std::max(error, 1));
    }
    // wait gives -1 once no child is left, which ends the loop. A child killed by a signal has a
    // nonzero status too, so it also fails the test.
    for (int status = 0; wait(&status) > 0;) EXPECT_EQ(status, 0) << "error " << WEXITSTATUS(status);
  }

  [[nodiscard]] Money balance() const { return Arinvbal(office.dump("ARINVBAL").at(0)).balance_amount.value(); }

  Office office;
};

TEST_F(WorkstationsTest, NoUpdateIsLost) {
  office.load("ARINVBAL", {"000100001"});
  on_every_workstation([](Books& books, int /*number*/) {
    DataFile<Arinvbal> arinvbal(books);
    arinvbal.open();
    // Reading the record afresh on each pass lets a retry after a conflict start from the balance
    // now in the file.
    for (int done = 0; done < kRounds && arinvbal.first();) {
      arinvbal.balance_amount = arinvbal.balance_amount.value() + kCent;
      const Status status = arinvbal.update();
      if (status != Status::kDone && status != Status::kConflict) return false;
      // A conflict does not count, so each process makes its 25 additions however often it
      // retries, and the four together leave 100 cents.
      done += status == Status::kDone ? 1 : 0;
    }
    return true;
  });
  EXPECT_EQ(balance(), Money::from_cents(kWorkstations * kRounds));
}

TEST_F(WorkstationsTest, TransactionsAndReadersInAnyOrderOfFilesDoNotDeadlock) {
  office.load("ARINVBAL", {"000100001"});
  on_every_workstation([](Books& books, int number) {
    DataFile<Arinvbal> arinvbal(books);
    DataFile<Artrans> artrans(books);
    KeyedFile* one = &arinvbal;
    KeyedFile* other = &artrans;
    if (number % 2 == 1) std::swap(one, other);
    one->open();
    other->open();
    for (int round = 0; round < kRounds; ++round) {
      // The sum, unlike ||, calls first() on both files every time.
      for (int read = 0; read < 100; ++read) static_cast<void>(one->first() + other->first());
      Transaction transaction(books, {one, other});
      if (!arinvbal.first()) return false;
      arinvbal.balance_amount = arinvbal.balance_amount.value() + kCent;
      artrans.amount = arinvbal.balance_amount;
      if (artrans.add() != Status::kDone || arinvbal.update() != Status::kDone) return false;
      transaction.commit();
    }
    return true;
  });

  const Lines lines = office.dump("ARTRANS");
  ASSERT_EQ(lines.size(), kWorkstations * kRounds);
  // Each transaction stores the balance it has just reached, so the lines must run 1, 2, 3 up to
  // 100 cents; a lost update would repeat a number.
  for (int cents = 0; const std::string& line : lines) EXPECT_EQ(Artrans(line).amount.value().cents(), ++cents);
}

TEST_F(WorkstationsTest, AFileThatAllFindMissingIsCreatedOnce) {
  on_every_workstation([](Books& books, int /*number*/) {
    DataFile<Arufix> arufix(books);
    arufix.open_or_create();
    return arufix.add() == Status::kDone;
  });
  // Each process adds one record, so a file created twice over would show fewer than four.
  EXPECT_EQ(office.dump("ARUFIX").size(), kWorkstations);
}

}  // namespace
}  // namespace kavlo
