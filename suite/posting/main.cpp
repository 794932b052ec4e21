/*
 * Passes the name under which it was called to Posting, which picks its wording by that name.
 */
#include "suite/posting/posting.h"

int main(int /*argc*/, char** argv) { return kavlo::run_named_program<kavlo::Posting>(argv[0]); }
