/*
 * Keeps the limit on open files apart from the numbers given to them: the limit is requested from
 * the platform, while the numbers in use are held in a set.
 */
#include "shell/handle_table.h"

#include "platform/error.h"
#include "platform/files.h"

namespace kavlo {
namespace {

constexpr int kFewestHandles = 20;
constexpr int kMostHandles = 255;

}  // namespace

HandleTable::Outcome HandleTable::set_handle_table(int handle_count) {
  // Only reports whether the limit was ever raised; the mark stays, so asking again gives the same
  // result.
  if (handle_count == kRestore) return enlarged_ ? Outcome::kDone : Outcome::kNothingToRestore;
  if (handle_count < kFewestHandles || handle_count > kMostHandles) return Outcome::kBadCount;
  if (!allow_open_files(handle_count)) return Outcome::kNotPossible;
  enlarged_ = true;
  return Outcome::kDone;
}

void HandleTable::require_many_files() {
  if (set_handle_table(kManyFiles) != Outcome::kDone) throw Failure(Error::kHandleTable);
}

int HandleTable::free_file_number(int first) {
  for (int number = first; number <= kMostHandles; ++number) {
    // The insertion both tests the number and takes it.
    if (numbers_in_use_.insert(number).second) return number;
  }
  throw Failure(Error::kNoFreeFileNumber);
}

void HandleTable::release_file_number(int number, ChainBlock& chain) {
  // The list in the chain block may be shorter than the number, hence the bound.
  if (numbers_in_use_.erase(number) > 0 && number < std::ssize(chain.file_open)) chain.file_open[number] = 0;
}

}  // namespace kavlo
