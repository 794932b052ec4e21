/*
 * Checks DataFile against real files in a small office: walking by key, keeping a position,
 * changing records and refusing bad files. Each test starts from the same four transactions and
 * two balances, with both files open. Where two workstations matter, a second BooksAccess on the
 * same office plays the other one, and the first lets go of its locks before the other steps in.
 * Results are judged by the status or error number, by the record buffer and by a dump of what the
 * file holds.
 */
#include "datafiles/data_file.h"

#include <filesystem>
#include <fstream>

#include "datafiles/records/arglt.h"
#include "datafiles/records/arinvbal.h"
#include "datafiles/records/artrans.h"
#include "datafiles/records/client.h"
#include "datafiles/records/employee.h"
#include "datafiles/records/glacctnn.h"
#include "platform/files.h"
#include "shell/number_text.h"
#include "tests/support/office.h"

namespace kavlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DataFileTest : public testing::Test {
 protected:
  // The literal is broken after \xFF because a hex escape would swallow the digits that follow. It
  // makes the client \xFF001, which must sort last; bytes compared as signed numbers would put it
  // first.
  DataFileTest() {
    // Type, client, invoice, period, date.
    office.load("ARTRANS", {"R0001000012612261220",
                            "C\xFF"
                            "001000012611261101",
                            "C0001000012612261201", "C0001000022611261115"});
    office.load("ARINVBAL", {"000100001", "000100002"});
    artrans.open();
    arinvbal.open();
  }

  // The dates of the records that a walk meets.
  Lines walk(Request from, Request on) {
    Lines dates;
    // Any status but kDone ends the walk, so a failure on the way shows as a list that is too
    // short.
    for (Status status = artrans.request(from); status == Status::kDone; status = artrans.request(on)) {
      dates.push_back(artrans.trans_date.str());
    }
    return dates;
  }

  // The order of these members counts: here is built on office and both files on here.books, and
  // they go away in reverse.
  Office office;
  BooksAccess here{office};
  DataFile<Artrans> artrans{here.books};
  DataFile<Arinvbal> arinvbal{here.books};
};

// The first two records share client 0001 and invoice 00001, so 261220 comes before 261201 just
// because it was loaded first. Walking back must give the exact reverse, equal keys included.
TEST_F(DataFileTest, WalksEachKeyInByteOrderWithEqualKeysAsAdded) {
  EXPECT_THAT(walk(Request::kFirst, Request::kNext), ElementsAre("261220", "261201", "261115", "261101"));
  EXPECT_THAT(walk(Request::kLast, Request::kPrev), ElementsAre("261101", "261115", "261201", "261220"));
  // The date comes after client and invoice in this key: it now settles the tie, but 261115 still
  // follows as invoice 00002.
  artrans.use_key(Artrans::kByDate);
  EXPECT_THAT(walk(Request::kFirst, Request::kNext), ElementsAre("261201", "261220", "261115", "261101"));
  artrans.use_key(Artrans::kByPeriod);
  artrans.blank();
  artrans.period = "2611";
  artrans.client = "0002";
  // Starts at the first key not below period 2611, client 0002. That passes over 261115, of client
  // 0001, and meets \xFF001 in the same period before the two records of 2612.
  EXPECT_THAT(walk(Request::kStart, Request::kNext), ElementsAre("261101", "261220", "261201"));
}

// No client 0002 exists, so the read fails, yet the client typed into the buffer must stay. The
// first record is still the current one, which is why there is no previous.
TEST_F(DataFileTest, AFailedReadLeavesTheBufferAndThePosition) {
  EXPECT_TRUE(is_blank(artrans.record()));
  ASSERT_TRUE(artrans.first());
  artrans.client = "0002";
  const std::string before = artrans.record();
  EXPECT_FALSE(artrans.read());
  EXPECT_FALSE(artrans.previous());
  EXPECT_EQ(artrans.record(), before);

  // Reading another file in between must not disturb the place in this one: next still gives the
  // second record.
  ASSERT_TRUE(arinvbal.first());
  ASSERT_TRUE(artrans.next());
  EXPECT_EQ(artrans.trans_date, "261201");
}

// After the second record is removed, next goes on from where it stood and gives the third. Its
// old position then finds nothing, while the first one's leads to the new date.
TEST_F(DataFileTest, ThePositionSurvivesARewriteAndADelete) {
  ASSERT_TRUE(artrans.first());
  const RecordPosition first = artrans.position();
  artrans.trans_date = "261001";
  EXPECT_EQ(artrans.update(), Status::kDone);
  ASSERT_TRUE(artrans.next());
  const RecordPosition second = artrans.position();
  EXPECT_EQ(artrans.remove(), Status::kDone);
  ASSERT_TRUE(artrans.next());
  EXPECT_EQ(artrans.trans_date, "261115");

  EXPECT_FALSE(artrans.read_at(second));
  ASSERT_TRUE(artrans.read_at(first));
  EXPECT_EQ(artrans.trans_date, "261001");
  // The other key has to follow both changes as well, so the new date shows here and the removed
  // record is gone.
  artrans.use_key(Artrans::kByDate);
  EXPECT_THAT(walk(Request::kFirst, Request::kNext), ElementsAre("261001", "261115", "261101"));
}

TEST_F(DataFileTest, ARecordIsNotReadAgainOnceAnotherWorkstationChangedItsKey) {
  BooksAccess there(office);
  DataFile<Arinvbal> theirs(there.books);
  theirs.open();
  // The first moves past the end of the file, the second past another record.
  for (const auto& [invoice, moved_to] : {std::pair{"00002", "00004"}, {"00001", "00009"}}) {
    arinvbal.client = theirs.client = "0001";
    arinvbal.invoice = theirs.invoice = invoice;
    ASSERT_TRUE(arinvbal.read());
    const RecordPosition before = arinvbal.position();
    // The read above leaves locks behind, and the other workstation is about to change this very
    // record.
    here.handler.release_locks();
    ASSERT_TRUE(theirs.read());
    theirs.invoice = moved_to;
    ASSERT_EQ(theirs.update(), Status::kDone);

    // The position still points at a record, but one with another key. It must be refused, with
    // the buffer left as it was.
    EXPECT_FALSE(arinvbal.read_at(before)) << moved_to;
    EXPECT_EQ(arinvbal.invoice, invoice);
  }
}

// The invoice is blank. The full key keeps its five blanks ahead of the date, while the search key
// stops before them and so drops the date too. An octal escape ends after three digits, so both
// texts are a byte 1 followed by 0012.
TEST_F(DataFileTest, GivesTheKeysOfTheBuffer) {
  artrans.use_key(Artrans::kByDate);
  artrans.client = "0012";
  artrans.trans_date = "261226";
  EXPECT_EQ(artrans.current_key(), "\0010012     261226");
  EXPECT_EQ(artrans.search_key(), "\0010012");
}

// A refused update keeps the record current, so a free invoice number can be tried without reading
// again.
TEST_F(DataFileTest, RefusesADuplicateOfAUniqueKey) {
  ASSERT_TRUE(arinvbal.first());
  EXPECT_EQ(arinvbal.add(), Status::kDuplicate);
  arinvbal.invoice = "00002";
  EXPECT_EQ(arinvbal.update(), Status::kDuplicate);
  arinvbal.invoice = "00003";
  EXPECT_EQ(arinvbal.update(), Status::kDone);
  EXPECT_THAT(office.dump("ARINVBAL"), ElementsAre("000100002", "000100003"));
}

// The other workstation changes only the amount and not the key, and that is enough for a
// conflict. Reading again clears it. A record that has since been removed also answers kConflict
// to an update.
TEST_F(DataFileTest, AnswersConflictWhenAnotherWorkstationCameBetween) {
  ASSERT_TRUE(arinvbal.first());
  here.handler.release_locks();

  BooksAccess there(office);
  DataFile<Arinvbal> theirs(there.books);
  theirs.open();
  ASSERT_TRUE(theirs.first());
  theirs.balance_amount = Money::from_cents(500);
  ASSERT_EQ(theirs.update(), Status::kDone);

  EXPECT_EQ(arinvbal.update(), Status::kConflict);
  EXPECT_EQ(arinvbal.remove(), Status::kConflict);
  ASSERT_TRUE(arinvbal.first());
  EXPECT_EQ(arinvbal.remove(), Status::kDone);
  EXPECT_EQ(theirs.update(), Status::kConflict);
}

// rewrite applies the change to the record as it is now, so the other's 5.00 and the new date both
// survive. With the record gone there is nothing to repeat it on, and the answer is kNotFound.
TEST_F(DataFileTest, ARewriteRepeatsItsChangeOnWhatAnotherWorkstationLeft) {
  BooksAccess there(office);
  DataFile<Arinvbal> theirs(there.books);
  theirs.open();
  // A failed ASSERT leaves just this lambda, and the test goes on after it.
  const auto both_read = [&] {
    ASSERT_TRUE(arinvbal.first() && theirs.first());
    here.handler.release_locks();
  };
  const auto set_date = [this] { arinvbal.inv_date = "261226"; };

  both_read();
  theirs.balance_amount = Money::from_cents(500);
  ASSERT_EQ(theirs.update(), Status::kDone);
  EXPECT_EQ(arinvbal.rewrite(set_date), Status::kDone);
  EXPECT_THAT(office.dump("ARINVBAL"), ElementsAre("000100001       5.00261226", "000100002"));

  both_read();
  ASSERT_EQ(theirs.remove(), Status::kDone);
  EXPECT_EQ(arinvbal.rewrite(set_date), Status::kNotFound);
}

TEST_F(DataFileTest, ATransactionChangesAllItsFilesOrNone) {
  const Lines transactions = office.dump("ARTRANS");
  // The first round ends without a commit and must put everything back: otherwise the second would
  // find no transactions to compare and 00009 already there.
  for (const bool commit : {false, true}) {
    Transaction transaction(here.books, {&artrans, &arinvbal});
    while (artrans.first()) ASSERT_EQ(artrans.remove(), Status::kDone);
    arinvbal.set_record("000100009");
    ASSERT_EQ(arinvbal.add(), Status::kDone);
    EXPECT_EQ(office.dump("ARTRANS"), transactions) << "others see nothing before the commit";
    if (commit) transaction.commit();
  }
  EXPECT_THAT(office.dump("ARTRANS"), IsEmpty());
  EXPECT_THAT(office.dump("ARINVBAL"), ElementsAre("000100001", "000100002", "000100009"));
}

// Loads 70,000 records, more than the 65,536 that sixteen bits can tell apart. A position cut to
// that size would lead to some other record than invoice 69999.
TEST_F(DataFileTest, KeepsPositionsBeyondSixteenBits) {
  Lines many;
  for (int number = 0; number < 70'000; ++number) many.push_back("0002" + right_aligned(number_text(number), 5, '0'));
  office.load("ARINVBAL", many);

  ASSERT_EQ(arinvbal.request(Request::kLast), Status::kDone);
  const RecordPosition last = arinvbal.position();
  ASSERT_TRUE(arinvbal.first());
  ASSERT_TRUE(arinvbal.read_at(last));
  EXPECT_EQ(arinvbal.invoice, "69999");
}

TEST_F(DataFileTest, AMissingFileIsNotCreatedAndLookUpsGiveTheNotFoundTexts) {
  office.remove_file("CLIENT");
  DataFile<Client> client(here.books);
  EXPECT_EQ(error_of([&] { client.open(); }), 53);
  EXPECT_FALSE(office.has_file("CLIENT"));
  // After the failed open a search finds nothing and leaves the name blank; look_up is what puts
  // the text there.
  EXPECT_FALSE(client.start());
  EXPECT_TRUE(is_blank(client.name));
  client.look_up();
  EXPECT_EQ(right_trimmed(client.name), "*** Not in file ***");

  DataFile<Employee> employee(here.books);
  employee.open();
  for (const auto& [code, name] : {std::pair{"000", "* Not Assigned  *"}, {"007", "* Not in Employee file *"}}) {
    employee.code = code;
    employee.look_up();
    EXPECT_EQ(right_trimmed(employee.name), name);
  }
}

// The ledger file is not even opened here. Its read answers true with a blank record, and the add
// answers kDone while the file keeps its two records.
TEST_F(DataFileTest, AFileWhoseModuleIsOffAnswersDoneAndDoesNothing) {
  here.chain.gl_active = here.chain.ar_active = 0;
  DataFile<Glacctnn> glacctnn(here.books);
  EXPECT_TRUE(glacctnn.read());
  EXPECT_TRUE(is_blank(glacctnn.name));
  EXPECT_EQ(arinvbal.add(), Status::kDone);
  EXPECT_EQ(office.dump("ARINVBAL").size(), 2);
}

// The amount is eleven characters wide, and -9999999.99 just fills it. One cent more needs twelve,
// so the assignment fails and the old amount stays.
TEST_F(DataFileTest, AnAmountIsNeverCut) {
  arinvbal.balance_amount = Money::from_text("-9999999.99");
  EXPECT_EQ(error_of([&] { arinvbal.balance_amount = Money::from_text("-10000000"); }), 6);
  EXPECT_EQ(arinvbal.balance_amount, "-9999999.99");
}

// The operator's code becomes part of the work file's name, as in ARGLT202, so these must be
// refused before a file is made. discard runs outside error_of: an exception from it would fail
// the test.
TEST_F(DataFileTest, AnOperatorCodeCannotSteerAWorkFile) {
  for (const char* code : {"/..", "a\\b", "1.1", "*", "10?", "1\n1"}) {
    BooksAccess station(office, code);
    DataFile<Arglt> arglt(station.books);
    EXPECT_EQ(error_of([&] { arglt.create(); }), 64) << code;
    arglt.discard();
  }

  DataFile<Arglt> arglt(here.books);
  arglt.create();
  ASSERT_TRUE(office.has_file("ARGLT202"));
  // discard must go by the exact names of the work file, as a pattern such as ARGLT202.* would
  // take this copy too.
  std::ofstream(office.books_path("ARGLT202.BAK")) << "somebody's copy";
  arglt.discard();
  EXPECT_FALSE(office.has_file("ARGLT202"));
  EXPECT_TRUE(file_exists(office.books_path("ARGLT202.BAK")));
}

// Somebody else's database, linked into the books under the name of a data file and of a work file.
TEST_F(DataFileTest, UsesNoDataFileThroughALinkAndMakesAWorkFileInPlaceOfOne) {
  const std::string elsewhere = office.path("elsewhere.DAT");
  std::filesystem::rename(office.books_path("EMPLOYEE.DAT"), elsewhere);
  const std::string before = read_file(elsewhere).value();
  std::filesystem::create_symlink(elsewhere, office.books_path("EMPLOYEE.DAT"));
  std::filesystem::create_symlink(elsewhere, office.books_path("ARGLT202.DAT"));

  // The two files are treated differently: a data file behind a link is refused, while create puts
  // a new file where the link was. The bytes elsewhere must be the same after both.
  DataFile<Employee> employee(here.books);
  EXPECT_EQ(error_of([&] { employee.open(); }), 70);
  DataFile<Arglt> arglt(here.books);
  arglt.create();
  EXPECT_EQ(arglt.add(), Status::kDone);
  EXPECT_FALSE(std::filesystem::is_symlink(office.books_path("ARGLT202.DAT")));
  EXPECT_EQ(read_file(elsewhere), before);
}

TEST_F(DataFileTest, DamageIsAnErrorAndNeverTheEndOfTheFile) {
  office.load("CLIENT", {"0001Harlow Marine", "0002Ibis Press"});
  const std::string data = office.books_path("CLIENT.DAT");
  const std::string index = office.books_path("CLIENT.IDX");
  const std::string sound_data = read_file(data).value();
  const std::string sound_index = read_file(index).value();
  std::string overwritten = sound_data;
  // One changed letter keeps the length and the layout, so only a look at the content can tell.
  overwritten[overwritten.find("Ibis")] = 'X';

  // The data is in turn empty, cut in half, overwritten and altered by one byte; then the index is
  // replaced by junk and by that of another file.
  const std::pair<std::string, std::string> cases[] = {
      {"", sound_index},
      {sound_data.substr(0, sound_data.size() / 2), sound_index},
      {std::string(sound_data.size(), 'x'), sound_index},
      {overwritten, sound_index},
      {sound_data, "x"},
      {sound_data, read_file(office.books_path("ARCTLGL.IDX")).value()},
  };
  for (const auto& [data_part, index_part] : cases) {
    // Both parts are written anew in each round, so the damage of one case does not reach the
    // next.
    replace_file(data, data_part, Durability::kCached);
    replace_file(index, index_part, Durability::kCached);
    EXPECT_EQ(error_of([&] { static_cast<void>(office.dump("CLIENT")); }), 54);
  }
}

}  // namespace
}  // namespace kavlo
