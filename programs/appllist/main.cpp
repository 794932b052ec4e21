#include "programs/appllist/appllist.h"

int main() { return kavlo::run_program<kavlo::Appllist>(); }
