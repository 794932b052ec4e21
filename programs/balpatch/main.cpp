#include "programs/balpatch/balpatch.h"

int main() { return kavlo::run_program<kavlo::Balpatch>(); }
