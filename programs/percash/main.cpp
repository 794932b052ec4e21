/*
 * Runs the Percash report and returns run_program's result as the exit status.
 */
#include "programs/percash/percash.h"

int main() { return kavlo::run_program<kavlo::Percash>(); }
