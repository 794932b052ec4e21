/*
 * Hands control to the audit list program, whose result becomes the exit status.
 */
#include "programs/reballog/reballog.h"

int main() { return kavlo::run_program<kavlo::Reballog>(); }
