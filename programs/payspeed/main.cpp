/*
 * Runs the days-to-pay report and returns its exit status.
 */
#include "programs/payspeed/payspeed.h"

int main() { return kavlo::run_program<kavlo::Payspeed>(); }
