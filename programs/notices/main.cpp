/*
 * Hands control to run_program, whose result becomes the exit status.
 */
#include "programs/notices/notices.h"

int main() { return kavlo::run_program<kavlo::Notices>(); }
