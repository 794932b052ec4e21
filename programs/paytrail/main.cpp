/*
 * Runs the Paytrail report and returns run_program's result as the exit status.
 */
#include "programs/paytrail/paytrail.h"

int main() { return kavlo::run_program<kavlo::Paytrail>(); }
