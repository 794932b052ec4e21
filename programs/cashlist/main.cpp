/*
 * Starts the receipts list by giving Cashlist to the common runner.
 */
#include "programs/cashlist/cashlist.h"

int main() { return kavlo::run_program<kavlo::Cashlist>(); }
