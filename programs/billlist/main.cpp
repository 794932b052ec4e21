/*
 * Starts the charge list by giving Billlist to the common runner.
 */
#include "programs/billlist/billlist.h"

int main() { return kavlo::run_program<kavlo::Billlist>(); }
