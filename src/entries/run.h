// The program's entry: the command line, the input file and the loop that
// reads it into the conversion, one block at a time.
#pragma once

// Converts the file named by arguments[1]; returns the exit status.
int run(int argument_count, char** arguments);
