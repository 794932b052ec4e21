/*
 * Starts the journal by giving Daybook to the common runner.
 */
#include "programs/daybook/daybook.h"

int main() { return kavlo::run_program<kavlo::Daybook>(); }
