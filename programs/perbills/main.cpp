/*
 * Runs the Perbills report and returns run_program's result as the exit status.
 */
#include "programs/perbills/perbills.h"

int main() { return kavlo::run_program<kavlo::Perbills>(); }
