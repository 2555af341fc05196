#include "run.h"

#ifdef __MINGW32__
// The input path is used as given: the runtime must not expand wildcards in it.
extern "C" {
int _dowildcard = 0;
}
#endif

int main(int argc, char** argv) { return run(argc, argv); }
