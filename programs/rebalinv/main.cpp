/*
 * Runs the invoice balancing screen as a program of its own.
 */
#include "programs/rebalinv/rebalinv.h"

int main() { return kavlo::run_program<kavlo::Rebalinv>(); }
