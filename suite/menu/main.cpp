/*
 * Runs the menu under the name that started it, argv[0].
 */
#include "suite/menu/menu.h"

int main(int /*argc*/, char** argv) { return kavlo::run_named_program<kavlo::Menu>(argv[0]); }
