/*
 * Runs the report options screen as a program with one fixed name.
 */
#include "suite/vqsropts/report_options.h"

int main() { return kavlo::run_program<kavlo::ReportOptions>(); }
