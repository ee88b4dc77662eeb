#pragma once

#include <cstdio>
#include <string_view>

namespace bench {

/// Keeps a reported figure for the table of targets.
void noteFigure(std::string_view name, double value);
/// Prints each figure that has a target beside it, and whether it met it. A figure decides nothing: the run's machine
/// may be loaded.
void printTargets(std::FILE* out);

/// Whether the run is the short one of the tests (`ZARVENTHAL_BENCH_SHORT=1`): fewer samples of each figure.
bool isShort();
/// How many samples a figure takes, in a whole run and in a short one.
int repetitions(int whole, int inShort);

} // namespace bench
