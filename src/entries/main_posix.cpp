/*
 * Hands the narrow arguments unchanged to run and returns its exit status.
 */
#include "run.h"

int main(int argc, char** argv) { return run(argc, argv); }
