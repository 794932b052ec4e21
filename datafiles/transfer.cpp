/*
 * Creates empty books, loads text into a file and dumps a file as text, working on a folder
 * without an operator's session. Each entry point opens the folder as a set of books and reaches
 * files by name, with no layout known at compile time. A load checks and decodes the whole text
 * before it touches the books, then adds the records in one transaction. Creation makes the files
 * first and then fills the dictionary that describes them.
 */
#include "datafiles/transfer.h"

#include <algorithm>
#include <filesystem>
#include <istream>
#include <ostream>
#include <vector>

#include "datafiles/data_file.h"
#include "datafiles/dictionary.h"
#include "platform/code_page.h"
#include "platform/escapes.h"
#include "platform/files.h"

namespace kavlo {
namespace {

constexpr std::size_t kDumpChunk = 1 << 16;

// The books in a folder, outside any sign-on.
class BooksInFolder {
 public:
  // The slash turns the folder into a path prefix: "books" becomes "books/", while an empty folder
  // stays empty and does not become the root "/".
  explicit BooksInFolder(const std::string& folder) { handler_.sign_on(folder.empty() ? "" : folder + '/', ""); }

  Books& books() { return books_; }

 private:
  FileHandler handler_;
  ChainBlock chain_;
  // Declared last because it is built from the two members above, which must be constructed before
  // it and destroyed after it.
  Books books_{handler_, chain_};
};

// A file of any layout.
class AnyFile : public RecordBuffer, public KeyedFile {
 public:
  // RecordBuffer must stay the first base, since its bytes are handed to KeyedFile during
  // construction.
  AnyFile(Books& books, std::string_view name) : RecordBuffer(0, ""), KeyedFile(books, {name}, bytes(), 0) {
    // A name ending in a question mark, such as ARGLT?, is that of an operator's work file.
    if (name.ends_with('?')) throw Failure(Error::kBadFileName, std::string(name));
  }

  using KeyedFile::create_as;
};

Failure bad_line(const std::string& file_name, std::size_t line_number, std::string_view why) {
  return Failure(Error::kIllegalValue, file_name, join("line ", std::to_string(line_number), ": ", why));
}

// The character that a UTF-8 sequence of two or three bytes at the start of a text stands for, as such letters are.
std::optional<std::pair<wchar_t, std::size_t>> utf8_character(std::string_view bytes) {
  const auto byte = [&bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  const auto follows = [&](std::size_t at) { return at < bytes.size() && (byte(at) & 0xC0U) == 0x80U; };
  // The lower bound 0xC2 rejects overlong two-byte forms. For example, C3 A9 gives (3 << 6) | 0x29
  // = 0xE9, the letter é.
  if ((byte(0) & 0xE0U) == 0xC0U && byte(0) >= 0xC2U && follows(1)) {
    return std::pair{static_cast<wchar_t>(((byte(0) & 0x1FU) << 6U) | (byte(1) & 0x3FU)), std::size_t{2}};
  }
  if ((byte(0) & 0xF0U) == 0xE0U && follows(1) && follows(2)) {
    const auto character = ((byte(0) & 0x0FU) << 12U) | ((byte(1) & 0x3FU) << 6U) | (byte(2) & 0x3FU);
    // Smaller values are overlong forms too: E0 80 80 would give 0.
    if (character >= 0x800U) return std::pair{static_cast<wchar_t>(character), std::size_t{3}};
  }
  return std::nullopt;
}

// A letter that the books' code page has is written as its byte there, whatever the editor stored.
std::string letter_outside_ascii(std::string_view from_stray) {
  constexpr std::string_view kHowLettersAreWritten =
      "the file is plain ASCII, and a letter outside it is written as its byte in code page 437";
  if (const auto letter = utf8_character(from_stray)) {
    const std::string_view shown = from_stray.substr(0, letter->second);
    if (const std::optional<char> byte = byte_of(letter->first)) {
      return join("holds \"", shown, "\", which must be written ", escaped(std::string(1, *byte)), ": ",
                  kHowLettersAreWritten);
    }
    return join("holds \"", shown, "\", which code page 437 does not have: ", kHowLettersAreWritten);
  }
  return join("holds the byte ", escaped(from_stray.substr(0, 1)), ": ", kHowLettersAreWritten, ", such as \\x82 for ",
              to_utf8("\x82"));
}

// Why a line of text holds a byte that its form writes as an escape, if it does.
std::optional<std::string> stray_byte_in(std::string_view line) {
  const auto stray = std::find_if(line.begin(), line.end(), [](char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code < ' ' || code > '~';
  });
  if (stray == line.end()) return std::nullopt;
  // getline has already removed the line feed, so a carriage return in last place means a Windows
  // line end. Anywhere else it is reported by column like other control characters.
  if (*stray == '\r' && stray + 1 == line.end()) {
    return "the file has Windows line ends; a line must end in a line feed alone";
  }
  // Everything before the first stray byte is plain ASCII, so this byte count from 1 is also the
  // column that an editor shows.
  const std::string column = join("column ", std::to_string(stray - line.begin() + 1), " ");
  if (static_cast<unsigned char>(*stray) > '~') return column + letter_outside_ascii(line.substr(stray - line.begin()));
  return join(column, "holds a byte that must be written ", escaped(std::string(1, *stray)));
}

std::vector<std::string> read_records(const std::string& file_name, std::istream& lines) {
  std::vector<std::string> records;
  for (std::string line; std::getline(lines, line);) {
    // Each earlier line gave exactly one record, so the number of records plus one is the current
    // line number.
    if (line.empty())
      throw bad_line(file_name, records.size() + 1, "the line is empty, and each line must be a record");
    if (const auto why = stray_byte_in(line)) throw bad_line(file_name, records.size() + 1, *why);
    std::optional<std::string> record = unescaped(line);
    if (!record) throw bad_line(file_name, records.size() + 1, "a backslash must begin an escape of the form \\xHH");
    records.push_back(std::move(*record));
  }
  // getline stops the same way at the end of input and on a read error. Without this test a
  // truncated input would pass as complete.
  if (lines.bad()) throw Failure(Error::kInputOutput, file_name, "the records could not be read");
  return records;
}

void add_records(Books& books, AnyFile& file, const std::string& file_name, const std::vector<std::string>& records) {
  // A throw in the loop skips the commit, and the promise to add all records or none rests on
  // that.
  Transaction transaction(books, {&file});
  for (std::size_t index = 0; index < records.size(); ++index) {
    if (records[index].size() > file.record().size()) {
      throw bad_line(file_name, index + 1,
                     "longer than a record of " + std::to_string(file.record().size()) + " bytes");
    }
    file.set_record(records[index]);
    if (file.add() != Status::kDone) throw bad_line(file_name, index + 1, "a record with this key exists already");
  }
  transaction.commit();
}

}  // namespace

void init_books(const std::string& folder) {
  std::error_code problem;
  std::filesystem::create_directories(folder, problem);
  if (problem) throw Failure::from_errno(problem.value(), folder);

  BooksInFolder place(folder);
  // Held until the function returns, so the check for existing books and the creation that follows
  // happen under one lock.
  const FolderLock only_us(folder);
  const std::vector<DictionaryEntry> dictionary = standard_dictionary();
  // All entries are checked before anything is created, so a refusal leaves no new books files
  // behind. Either part of a file is enough to refuse.
  for (const DictionaryEntry& entry : dictionary) {
    const FileLocation location = place.books().handler().locate(entry.name);
    if (file_exists(location.data_part()) || file_exists(location.index_part())) {
      throw Failure(Error::kFileNotCreated, folder, "there are books here already");
    }
  }

  for (const DictionaryEntry& entry : dictionary) {
    // Such an entry gets no file now, but the loop further down still stores its definition in the
    // dictionary.
    if (entry.made_on_demand) continue;
    AnyFile file(place.books(), entry.name);
    file.require(file.create_as(entry.definition.to_block()), Error::kFileNotCreated);
  }
  DataFile<Kvidx> kvidx(place.books());
  kvidx.open();
  Transaction transaction(place.books(), {&kvidx});
  for (const DictionaryEntry& entry : dictionary) {
    store_entry(entry, kvidx);
    kvidx.require(kvidx.add(), Error::kFileNotCreated);
  }
  transaction.commit();
}

void load_records(const std::string& folder, const std::string& file_name, std::istream& lines) {
  // All input is read first, so that a slow sender cannot keep the file locked.
  const std::vector<std::string> records = read_records(file_name, lines);

  BooksInFolder place(folder);
  AnyFile file(place.books(), file_name);
  const bool created = file.open_or_create();
  try {
    add_records(place.books(), file, file_name, records);
  } catch (const Failure&) {
    // Removes a file that this call created, provided it is still empty; a file that existed
    // before is kept even if it has no records.
    if (created && !file.first()) file.discard();
    throw;
  }
}

void dump_records(const std::string& folder, const std::string& file_name, std::ostream& lines) {
  BooksInFolder place(folder);
  AnyFile file(place.books(), file_name);
  file.open();

  std::string chunk;
  for (bool found = file.first(); found || !chunk.empty();) {
    // When the chunk is full, next() has already moved to a record not yet written. It stays
    // current and opens the next chunk, so none is lost or repeated.
    for (; found && chunk.size() < kDumpChunk; found = file.next()) chunk += escaped(file.record()) + '\n';
    // Locks are released before writing, so that a slow receiver cannot keep others out of the
    // file.
    place.books().handler().release_locks();
    if (!(lines << chunk << std::flush))
      throw Failure(Error::kInputOutput, file_name, "the records could not be written");
    chunk.clear();
  }
}

}  // namespace kavlo
