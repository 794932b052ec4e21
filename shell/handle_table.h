#pragma once

#include <set>

#include "shell/chain_block.h"

namespace kavlo {

// How many files the program may have open, and the numbers under which the suite's bookkeeping knows its text files.
class HandleTable {
 public:
  enum class Outcome { kDone = 0, kNotPossible = 1, kBadCount = 2, kNothingToRestore = 3 };

  // What the programs with many files ask for, and what gives it back.
  static constexpr int kManyFiles = 40;
  static constexpr int kRestore = 0;

  // Makes room for 20 to 255 open files. The limit is never lowered, not even by restoring it.
  Outcome set_handle_table(int handle_count);

  // Makes room for `kManyFiles`, or raises error 111.
  void require_many_files();

  // Takes the first free number from `first` on. Error 246 when there is none.
  int free_file_number(int first);

  // Gives the number back, and clears its mark in the chain block.
  void release_file_number(int number, ChainBlock& chain);

 private:
  bool enlarged_ = false;
  std::set<int> numbers_in_use_;
};

}  // namespace kavlo
