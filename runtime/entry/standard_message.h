#pragma once

#include "runtime/display.h"

namespace kavlo {

enum class StandardMessage { kRecordChanged = 1, kRecordGone, kNoNextRecord, kNoPreviousRecord };

// Shows the message on the status lines until any key is pressed.
void lib_standard_message(Display& display, StandardMessage message, Colors colors);

}  // namespace kavlo
