/*
 * Checks how the dictionary file KVIDX rules the other files, and how text is loaded into them. An
 * entry gives the record length and the keys; the tests turn it into a definition block, feed in
 * faulty entries and hold existing files against it. Loading is tested for refusing a bad line
 * with an exact message and leaving the file as it was. Most tests set up a small office and then
 * compare dumps, error numbers or messages.
 */
#include "datafiles/dictionary.h"

#include <sstream>

#include "datafiles/records/arglt.h"
#include "datafiles/records/arrecdet.h"
#include "datafiles/records/arstptr.h"
#include "datafiles/transfer.h"
#include "tests/support/office.h"

namespace kavlo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// An entry for records of 300 bytes. Its key list is written as numbers of four characters.
std::string entry(std::string_view name, std::string_view key_list) {
  // The name takes 8 columns, the length and the rest 31, so the key list starts in column 40.
  return join(left_aligned(name, 8), left_aligned(" 300Y", 31), key_list);
}

std::string repeated(std::string_view text, int count) {
  return count == 0 ? "" : join(text, repeated(text, count - 1));
}

class DictionaryTest : public testing::Test {
 protected:
  Office office;
  BooksAccess here{office};
};

// In the key list each key starts with its number of parts, then gives position and length for
// each. So 2, 1, 4, 260, 7 is a key of two parts, and 1, 20, 9 is a key of one.
TEST_F(DictionaryTest, BuildsTheDefinitionBlock) {
  office.load("KVIDX", {entry("TWOKEYS", "   2   1   4 260   7   1  20   9")});

  std::string expected(256, '\0');
  expected[5] = 12;
  // Numbers of two bytes have the low byte first: 300 is 2C 01, and position 260 is 4 and 1. The
  // length 16 is given because the text holds zero bytes, at the first of which it would otherwise
  // end.
  expected.replace(49, 16,
                   std::string("\xB0\x01\x2C\x01\0"
                               "\2\1\0\4\4\1\7"
                               "\1\x14\0\x09",
                               16));
  expected.replace(253, 2, "\x02\xFD");
  EXPECT_EQ(here.books.build_file_definition("TWOKEYS"), expected);
  EXPECT_EQ(here.chain.file_definition, expected);
}

// OUTSIDE would end at 299 + 3 - 1 = 301 in a record of 300 bytes, and BEFORE starts at 0 where
// positions count from 1. TOOLONG and TOOMANY have 256, one more than a byte holds. ENDLESS runs
// to 80 numbers.
TEST_F(DictionaryTest, AFaultyEntryIsError244AndKeepsTheOldDefinition) {
  const Lines entries{
      entry("NOKEY", ""),
      entry("NOLENGTH", "   1   1   0"),
      entry("OUTSIDE", "   1 299   3"),
      entry("BEFORE", "   1   0   3"),
      entry("TOOLONG", "   1   1 256"),
      entry("TOOMANY", " 256   1   1"),
      entry("ENDLESS", "   2   1   1   2   1" + repeated("   1   1   1", 25)),
  };
  office.load("KVIDX", entries);
  here.chain.file_definition = "old";
  EXPECT_EQ(error_of([&] { here.books.build_file_definition("MISSING"); }), 244);
  for (const std::string& faulty : entries) {
    EXPECT_EQ(error_of([&] { here.books.build_file_definition(faulty.substr(0, 8)); }), 244) << faulty;
  }
  EXPECT_EQ(here.chain.file_definition, "old");
}

TEST_F(DictionaryTest, RecordsMayBeLongerThanTheirLayoutButNotShorter) {
  DataFile<Kvidx> kvidx(here.books);
  kvidx.open();
  DataFile<Arstptr> arstptr(here.books);
  // The layout takes 81 bytes, so 90 is accepted and the buffer grows to it, while 80 is refused
  // and the buffer is back at 81.
  for (const auto& [length, error] : {std::pair{"  90", 0}, {"  80", 244}}) {
    kvidx.name = "ARSTPTR";
    ASSERT_TRUE(kvidx.read());
    kvidx.reclen = length;
    ASSERT_EQ(kvidx.update(), Status::kDone);
    EXPECT_EQ(error_of([&] { arstptr.create(); }), error);
    EXPECT_EQ(arstptr.record().size(), error == 0 ? 90 : 81);
  }
}

TEST_F(DictionaryTest, ALoadIsAllOrNothingAndNamesTheBadLine) {
  office.load("EMPLOYEE", {"001Kept"});
  for (const std::string& bad : Lines{"001Again", "002Twice", "003" + std::string(86, 'x'), "003\\xZ"}) {
    std::istringstream lines("002Fine\n" + bad);
    EXPECT_THAT([&] { load_records(office.books_path(), "EMPLOYEE", lines); },
                testing::ThrowsMessage<Failure>(StartsWith("line 2: ")));
    EXPECT_THAT(office.dump("EMPLOYEE"), ElementsAre("001Kept"));
  }

  // A refused load must not leave behind a new, empty file either.
  EXPECT_NE(error_of([&] { office.load("ARUFIX", {std::string(186, 'x')}); }), 0);
  EXPECT_FALSE(office.has_file("ARUFIX"));
  // Backslash, line feed and \xFF have a meaning in the text form or lie outside ASCII, and still
  // have to come back byte for byte.
  office.load("ARUFIX", {"B\\\n\xFF"});
  EXPECT_THAT(office.dump("ARUFIX"), ElementsAre("B\\\n\xFF"));
}

TEST_F(DictionaryTest, ALoadRefusesRawBytesAndEmptyLinesAndSaysHowToWriteALetter) {
  office.load("EMPLOYEE", {"001Kept"});
  // Columns count bytes from 1, so what follows "002Caf" is in column 7. The two bytes C3 A9 are
  // one UTF-8 letter and are shown as such; E9 alone is not valid UTF-8 and is named as a byte. A
  // carriage return counts as a Windows line end only right before the line feed.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"002Fine\r\n003Fine\r\n", "line 1: the file has Windows line ends"},
      {"002Fine\n003Two\tparts\n", "line 2: column 7 holds a byte that must be written \\x09"},
      {"002Caf\xC3\xA9\n",
       "line 1: column 7 holds \"\xC3\xA9\", which must be written \\x82: the file is plain ASCII, and a letter "
       "outside it is written as its byte in code page 437"},
      {"002Caf\xE9\n",
       "line 1: column 7 holds the byte \\xE9: the file is plain ASCII, and a letter outside it is "
       "written as its byte in code page 437, such as \\x82 for \xC3\xA9"},
      {"002\xE2\x82\xAC\n", "line 1: column 4 holds \"\xE2\x82\xAC\", which code page 437 does not have"},
      {"002Fine\n\n003Fine\n", "line 2: the line is empty"},
      {"002Fine\n\n", "line 2: the line is empty"},
      {"002Over\rprinted\n", "line 1: column 8 holds a byte that must be written \\x0D"},
      {"002Fine\n\x1A", "line 2: column 1 holds a byte that must be written \\x1A"},
  };
  for (const auto& [text, told] : cases) {
    std::istringstream lines{std::string(text)};
    EXPECT_THAT([&] { load_records(office.books_path(), "EMPLOYEE", lines); },
                testing::ThrowsMessage<Failure>(StartsWith(told)));
    EXPECT_THAT(office.dump("EMPLOYEE"), ElementsAre("001Kept"));
  }
}

TEST_F(DictionaryTest, AFileThatIsNotWhatItsEntrySaysIsDamaged) {
  // Matches number, file name and reason together, so damage reported for another file or on other
  // grounds does not pass.
  const auto refused = [](std::string_view name, std::string_view why) {
    return testing::Throws<Failure>(AllOf(testing::Field(&Failure::number, Error::kFileDamaged),
                                          testing::Field(&Failure::file_name, name),
                                          testing::Property(&Failure::what, HasSubstr(why))));
  };
  // Records as long as those of ARSTPTR, under another key.
  office.load("KVIDX", {join(left_aligned("SAMELEN", 8), left_aligned("  81Y", 31), "   1   2   4")});
  // Both copies are sound files in themselves. The second even has the right length of 81, so only
  // its key, at position 2, gives it away.
  office.load("SAMELEN", {" 0110"});
  office.load("ARINVBAL", {"011024092"});
  office.copy_file("ARINVBAL", "ARRECDET");
  office.copy_file("SAMELEN", "ARSTPTR");

  DataFile<Arrecdet> arrecdet(here.books);
  EXPECT_THAT([&] { arrecdet.open_if_present(); }, refused("ARRECDET", "its records are 89 bytes long, not 80."));
  DataFile<Arstptr> arstptr(here.books);
  EXPECT_THAT([&] { arstptr.open(); }, refused("ARSTPTR", "its keys are not those of its dictionary entry."));
  EXPECT_EQ(error_of([&] { static_cast<void>(office.dump("ARRECDET")); }), 54);

  // A file made from its entry is what the entry says, however long; a work file is made from an entry of another
  // name, and so is not held to one when it is read as text.
  DataFile<Kvidx> kvidx(here.books);
  kvidx.open();
  kvidx.name = "ARSTPTR";
  ASSERT_TRUE(kvidx.read());
  kvidx.reclen = "  90";
  ASSERT_EQ(kvidx.update(), Status::kDone);
  // create follows the entry as just changed, so the file has 90 bytes to a record and passes when
  // it is opened again.
  arstptr.create();
  arstptr.close();
  arstptr.open();
  EXPECT_EQ(arstptr.record().size(), 90);
  DataFile<Arglt> arglt(here.books);
  arglt.create();
  arglt.set_record("0110");
  ASSERT_EQ(arglt.add(), Status::kDone);
  arglt.close();
  EXPECT_THAT(office.dump("ARGLT202"), ElementsAre("0110"));

  // The dictionary itself has a layout that every program knows.
  kvidx.close();
  office.copy_file("ARCTL", "KVIDX");
  EXPECT_THAT([&] { kvidx.open(); }, refused("KVIDX", "its records are 1515 bytes long, not 379."));
}

// The dictionary is gone but EMPLOYEE is still there, and that alone must stop init_books.
TEST_F(DictionaryTest, InitRefusesExistingBooksAndANameCannotLeaveThem) {
  office.load("EMPLOYEE", {"001Kept"});
  office.remove_file("KVIDX");
  EXPECT_NE(error_of([&] { init_books(office.books_path()); }), 0);
  EXPECT_THAT(office.dump("EMPLOYEE"), ElementsAre("001Kept"));
  // This path leads back to the same EMPLOYEE file, so it is the form of the name that is refused
  // and not the place it leads to.
  EXPECT_EQ(error_of([&] { static_cast<void>(office.dump("../books/EMPLOYEE")); }), 64);
}

}  // namespace
}  // namespace kavlo
