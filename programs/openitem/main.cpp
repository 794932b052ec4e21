/*
 * Runs the A/R master file listing and returns its exit status.
 */
#include "programs/openitem/openitem.h"

int main() { return kavlo::run_program<kavlo::Openitem>(); }
