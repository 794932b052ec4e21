#pragma once

#include "shell/console.h"

// What the operator is asked and told once the audit list has been printed.
namespace kavlo {

enum class Confirmation { kPrintedCorrectly, kQuit, kAgain, kAgainWithAllRecords };

// One key decides.
Confirmation ask_for_confirmation(Console& console);

// Waits for any key.
void advise_calling_support(Console& console);

}  // namespace kavlo
