/*
 * Runs the report viewer as a program with one fixed name.
 */
#include "suite/vqsdispl/viewer.h"

int main() { return kavlo::run_program<kavlo::Viewer>(); }
