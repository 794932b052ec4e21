#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace kavlo {

// The numbers that operators quote to support. A few have more than one meaning, hence more than one name.
enum class Error {
  kIllegalValue = 5,
  kOverflow = 6,
  kPrinterTimeout = 24,
  kPrinterFault = 25,
  kOutOfPaper = 27,
  kInternal = 51,
  kFileNotFound = 53,
  kFileDamaged = 54,
  kInputOutput = 57,
  kDiskFull = 61,
  kBadFileName = 64,
  kFileBusy = 68,
  kPermissionDenied = 70,
  kReceivablesOff = 73,
  kFileNotCreated = 75,
  kAccessRefused = 88,
  kBalanceRecordMissing = 88,
  kRequestFailed = 90,
  kLineNotDeleted = 93,
  kBadPeriod = 95,
  kBadJournalEntry = 98,
  kHistoryNotRewritten = 98,
  kPasswordBeginning = 98,
  kWorkLineNotWritten = 98,
  kJournalNotWritten = 99,
  kNoStatementDate = 99,
  kBalanceNotRewritten = 99,
  kPasswordEnding = 99,
  kWorkFileUnusable = 99,
  kHandleTable = 111,
  kBadDictionaryEntry = 244,
  kNotLoadedBySuite = 245,
  kNoFreeFileNumber = 246,
  kControlRecordMissing = 248,
};

// What an error number means, in plain words. Empty for the numbers that each program gives a meaning of its own (88,
// 98 and 99): their failures explain themselves in `detail`.
std::string_view meaning_of(Error error);

// The one exception that reaches the error trap.
struct Failure : std::exception {
  explicit Failure(Error error, std::string file = {}, std::string explanation = {});

  // A failed system call on `file`, numbered after its errno value.
  static Failure from_errno(int error_code, std::string file);

  [[nodiscard]] const char* what() const noexcept override;
  [[nodiscard]] bool is_printer_error() const;

  Error number;
  std::string file_name;
  std::string detail;   // what the number alone does not tell
  std::string request;  // the data-file request that failed, if it was one
  int status = 0;       // and its status

  // Of a file that a data-file request needs beside its data file, such as the lock of a work file: the file that it
  // names is the one to mend, and it keeps that name. It keeps its number as well, but for 75: a file that could not
  // be made is given the number that the program has for it.
  bool beside_the_data_file = false;
};

}  // namespace kavlo
