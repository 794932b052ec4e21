#pragma once

#include "shell/chain_block.h"

namespace kavlo {

// Hands the block to the main menu in a chain file of its own, waits until the last program of the chain has ended, and
// removes the file, however that came about. Gives that program's exit status, or 128 plus the signal that ended it;
// then the terminal is put back as it was found, and a line on standard error names the program and the signal.
int run_session(const ChainBlock& block);

}  // namespace kavlo
