// One fuzz program; KORVANI_FUZZ_TARGET names the input it feeds (fuzz_inputs.h), and the
// build makes one program a target.
#include "fuzz/fuzz_inputs.h"

int main(int argc, char** argv) { return fuzz::RunDriver(argc, argv, fuzz::KORVANI_FUZZ_TARGET); }
