/*
 * Runs the list of removed receipts as a program of its own.
 */
#include "programs/purglist/purglist.h"

int main() { return kavlo::run_program<kavlo::Purglist>(); }
