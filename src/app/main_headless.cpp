// The program without a display: headless runs, tests and benchmarks.
#include "app/run.hpp"

int main(int argc, char** argv) { return veldra::run_main(argc, argv, nullptr); }
