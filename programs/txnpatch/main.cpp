/*
 * Starts the transaction patch screen, whose result becomes the exit status.
 */
#include "programs/txnpatch/txnpatch.h"

int main() { return kavlo::run_program<kavlo::Txnpatch>(); }
