/*
 * Sorts errno values into the program's error numbers, gives fixed sentences for those numbers,
 * and builds the exception that carries them. A failure made from errno takes the system's wording
 * as its detail, and what() prefers the detail to the fixed sentence. The file name is not part of
 * that text, so whoever reports a failure has to add it from file_name.
 */
#include "platform/error.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace kavlo {
namespace {

Error error_for(int error_code) {
  switch (error_code) {
    case ENOENT:
    case ENOTDIR:
      return Error::kFileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Error::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return Error::kPermissionDenied;
    case ENAMETOOLONG:
      return Error::kBadFileName;
    // Several causes share this number, EIO and ELOOP among them; from_errno keeps them apart in
    // the detail.
    default:
      return Error::kInputOutput;
  }
}

// The first match wins, so enumerators that share a number can have only one sentence here.
constexpr std::pair<Error, std::string_view> kMeanings[] = {
    {Error::kIllegalValue, "A value is outside what is allowed."},
    {Error::kOverflow, "An amount is too large for its field."},
    {Error::kPrinterTimeout, "The printer does not answer."},
    {Error::kPrinterFault, "The printer did not take the output."},
    {Error::kOutOfPaper, "The printer is out of paper or space."},
    {Error::kInternal, "The program has a fault. Please tell support."},
    {Error::kFileNotFound, "A file or program was not found."},
    {Error::kFileDamaged, "A data file is damaged."},
    {Error::kInputOutput, "A file could not be read or written."},
    {Error::kDiskFull, "The disk is full."},
    {Error::kBadFileName, "That cannot be the name of a file."},
    {Error::kFileBusy, "Another workstation is holding the file."},
    {Error::kPermissionDenied, "You have no permission to use the file."},
    {Error::kReceivablesOff, "Cannot run: accounts receivable is switched off."},
    {Error::kFileNotCreated, "A data file could not be created."},
    {Error::kRequestFailed, "A record could not be read or rewritten."},
    {Error::kLineNotDeleted, "A line of the invoice could not be deleted."},
    {Error::kBadPeriod, "The month of the accounting period is not 1 to 12."},
    {Error::kHandleTable, "Not enough files can be open at once."},
    {Error::kBadDictionaryEntry, "The data dictionary's entry is missing or faulty."},
    {Error::kNotLoadedBySuite, "This program must be started from the menu."},
    {Error::kNoFreeFileNumber, "No file number is free."},
    {Error::kControlRecordMissing, "The control record cannot be read or written."},
};

}  // namespace

std::string_view meaning_of(Error error) {
  for (const auto& [number, meaning] : kMeanings) {
    if (number == error) return meaning;
  }
  return "";
}

Failure::Failure(Error error, std::string file, std::string explanation)
    : number(error), file_name(std::move(file)), detail(std::move(explanation)) {}

// The text of strerror is copied into the failure at once, so a later call to strerror cannot
// change it. ENOSPC, for example, gives kDiskFull, number 61, with the system's message beside it.
Failure Failure::from_errno(int error_code, std::string file) {
  return Failure(error_for(error_code), std::move(file), std::strerror(error_code));
}

// Using data() as a C string works because each meaning is a whole string literal, ending in a
// null; a number without a meaning yields "", not a null pointer. The pointer into detail lasts
// only while this failure lives and its detail is unchanged.
const char* Failure::what() const noexcept { return detail.empty() ? meaning_of(number).data() : detail.c_str(); }

bool Failure::is_printer_error() const {
  return number == Error::kPrinterTimeout || number == Error::kPrinterFault || number == Error::kOutOfPaper;
}

}  // namespace kavlo
