/*
 * Builds a throwaway installation for a test and gives access to its files. The constructor makes
 * a unique folder with books in it, load() and dump() carry records in and out as escaped text,
 * and the destructor deletes the folder. The other methods alter or read single files in it, or
 * supply the settings a program starts with.
 */
#include "tests/support/office.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "datafiles/transfer.h"
#include "platform/escapes.h"
#include "platform/files.h"
#include "shell/number_text.h"

namespace kavlo {

// An empty text gives no lines, but an empty line in the middle is kept: "a\n\nb\n" gives "a", ""
// and "b".
Lines lines_of(std::string_view text) {
  Lines lines;
  std::istringstream stream{std::string(text)};
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string bin_folder() { return KAVLO_BIN; }
// KAVLO_SOURCE has to stay a string literal, because process.cpp joins it to neighbouring
// literals.
std::string source_folder() { return KAVLO_SOURCE; }

void PrintTo(const Field& field, std::ostream* out) { *out << '"' << escaped(field) << '"'; }
void PrintTo(Money amount, std::ostream* out) { *out << amount_text(amount); }

Office::Office() : folder_(std::filesystem::temp_directory_path() / "kavlo-test-XXXXXX") {
  // mkdtemp replaces the X's in folder_ itself, so from here on folder_ holds the real name.
  if (mkdtemp(folder_.data()) == nullptr) throw Failure::from_errno(errno, folder_);
  init_books(books_path());
}

Office::~Office() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string Office::path(std::string_view name) const { return join(folder_, '/', name); }
std::string Office::books_path(std::string_view name) const { return path(join("books/", name)); }

void Office::load(std::string_view file_name, const Lines& records) const {
  std::stringstream text;
  for (const std::string& record : records) text << escaped(record) << '\n';
  load_records(books_path(), std::string(file_name), text);
}

Lines Office::dump(std::string_view file_name) const {
  std::ostringstream text;
  dump_records(books_path(), std::string(file_name), text);
  Lines records = lines_of(text.str());
  // Blanks are trimmed before the escapes are undone, so a byte that the dump writes as an escape
  // is not trimmed.
  for (std::string& record : records) record = unescaped(right_trimmed(record)).value();
  return records;
}

bool Office::has_file(std::string_view file_name) const {
  // Either part counts, so a file is gone only when both are.
  return file_exists(books_path(join(file_name, ".DAT"))) || file_exists(books_path(join(file_name, ".IDX")));
}

void Office::remove_file(std::string_view file_name) const {
  // The namespace is needed: without it the name would mean this method, which would call itself
  // without end.
  for (const char* part : {".DAT", ".IDX"}) kavlo::remove_file(books_path(join(file_name, part)));
}

void Office::copy_file(std::string_view from, std::string_view to) const {
  for (const char* part : {".DAT", ".IDX"}) {
    replace_file(books_path(join(to, part)), read_file(books_path(join(from, part))).value(), Durability::kCached);
  }
}

void Office::damage_record(std::string_view file_name, std::string_view record) const {
  const std::string data_part = books_path(join(file_name, ".DAT"));
  const std::size_t place = read_file(data_part).value().find(record);
  ASSERT_NE(place, std::string::npos);
  // Opening for both reading and writing keeps the contents, so just the record's first byte
  // changes. The record must not begin with '~' itself.
  std::fstream(data_part, std::ios::in | std::ios::out).seekp(static_cast<std::streamoff>(place)).put('~');
}

std::string Office::write_script(std::string_view name, std::string_view commands) const {
  // The stream is a temporary, closed at the end of this statement; the system refuses to run a
  // file still open for writing.
  std::ofstream(path(name)) << "#!/bin/sh\n" << commands << '\n';
  // The office's group may run it too, for a test that runs a program as another member.
  using enum std::filesystem::perms;
  std::filesystem::permissions(path(name), owner_all | group_read | group_exec);
  return path(name);
}

// The same path is given to programs as KAVLO_PRINTER in Process::spawn(). A missing file reads as
// nothing printed.
std::string Office::printed() const { return read_file(path("printer")).value_or(""); }
std::string Office::report_file() const { return read_file(books_path("REPORT.101")).value_or(""); }

SharedSettings Office::standard_settings() {
  return {
      .oper_code = "101",
      .frame = {11, 1},
      .extra = {3, 1},
      .frame_border = 1,
      .normal = {7, 1},
      .input = {0, 7},
      .message = {14, 1},
      .title = {15, 1},
      .company_name = "Tidewater Studio",
      .special_keys = "T\x85\x86U",  // Shift-F1, F11, F12, Shift-F2
      .heading_code = "TS",
  };
}

ChainBlock Office::sign_on() const {
  return {
      .state = "1",
      .report_options = "P001",
      .printer_error_msg = "Check the printer.",
      .data_path = books_path(),
      .gl_active = 1,
      .ar_active = 1,
      .entry_color4 = 1,
      .entry_color3 = 15,
      .entry_color1 = 0,
      .entry_color2 = 7,
      .report_extra2 = "extra 2",
      .report_extra = "extra",
      .shared_settings = standard_settings().pack(),
      .menu = std::string(kReceivablesMenu),
      .eject_string = "\f",
      .page_setup_string = "<setup>",
      .report_end_string = "<end>",
  };
}

BooksAccess::BooksAccess(const Office& office, std::string oper_code) : chain(office.sign_on()) {
  handler.sign_on(chain.data_path, std::move(oper_code));
}

}  // namespace kavlo
