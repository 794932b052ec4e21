#pragma once

#include <gmock/gmock.h>

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/data_file.h"
#include "shell/chain_block.h"
#include "shell/shared_settings.h"

namespace kavlo {

using Lines = std::vector<std::string>;

// Splits a text at its line feeds. A final line feed begins no further line.
Lines lines_of(std::string_view text);

// Where the built executables are, and where the sources are.
std::string bin_folder();
std::string source_folder();

// The number of the Failure that an action raises; 0 when it raises none.
template <typename Action>
int error_of(Action action) {
  try {
    action();
    return 0;
  } catch (const Failure& failure) {
    return static_cast<int>(failure.number);
  }
}

void PrintTo(const Field& field, std::ostream* out);  // NOLINT(readability-identifier-naming): GoogleTest's name
void PrintTo(Money amount, std::ostream* out);        // NOLINT(readability-identifier-naming): GoogleTest's name

// One installation in a temporary folder: real, empty books, and a file for a printer.
class Office {
 public:
  Office();
  Office(const Office&) = delete;
  Office& operator=(const Office&) = delete;
  ~Office();

  // A name in the office's folder, and one in its books.
  [[nodiscard]] std::string path(std::string_view name) const;
  [[nodiscard]] std::string books_path(std::string_view name = "") const;

  // Records are plain bytes here, without escapes. Short ones are filled with blanks.
  void load(std::string_view file_name, const Lines& records) const;

  template <typename Layout>
  void add(const Layout& record) const {
    load(Layout::kFile.name, {record.record()});
  }

  // In the order of key 0, without trailing blanks.
  [[nodiscard]] Lines dump(std::string_view file_name) const;

  [[nodiscard]] bool has_file(std::string_view file_name) const;
  void remove_file(std::string_view file_name) const;

  // Copies both parts of a data file over those of another, as a restore from the wrong backup would.
  void copy_file(std::string_view from, std::string_view to) const;

  // Alters a byte of that record on the disk, so that reading it fails.
  void damage_record(std::string_view file_name, std::string_view record) const;

  // Writes an executable shell script into the office's folder and gives its path.
  std::string write_script(std::string_view name, std::string_view commands) const;  // NOLINT(modernize-use-nodiscard)

  // What reached the printer, and the report file of operator 101.
  [[nodiscard]] std::string printed() const;
  [[nodiscard]] std::string report_file() const;

  // The block with which the menu would load a program for operator 101. The page set-up string is "<setup>", the
  // report's end string "<end>", and the eject string a form feed.
  [[nodiscard]] ChainBlock sign_on() const;
  [[nodiscard]] static SharedSettings standard_settings();

 private:
  std::string folder_;
};

// A second workstation's way into the books, for a test to use directly.
class BooksAccess {
 public:
  explicit BooksAccess(const Office& office, std::string oper_code = "202");

  ChainBlock chain;
  FileHandler handler;
  Books books{handler, chain};
};

}  // namespace kavlo
