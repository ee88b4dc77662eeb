#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace bench {

/// The real time that the work takes.
double timeMs(const std::function<void()>& work);
/// The value that `share` (0 to 1) of the samples do not exceed.
double percentile(std::vector<double> samples, double share);
/// The median time of that many runs, after one that warms the caches.
double medianMs(int runs, const std::function<void()>& work);

/// How many times this thread has allocated with `new` so far; the difference across some work is its allocations.
/// Under the sanitizers, which bring their own allocator, it stays 0.
uint64_t allocations();

/// The most memory that the process has held at once so far, in MB.
double peakMemoryMb();

/// Prints a "name value" line.
void report(std::string_view name, double value);

/// Under `valgrind --tool=callgrind --instr-atstart=no`, instructions are counted only while one of these lives, and
/// `report` closes a profile part named after its figure: a repeatable measure on a machine that others load.
class Counted {
public:
    Counted();
    ~Counted();
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};

/// Closes a profile part under callgrind, as `report` does, for a figure's single samples.
void closeCount(std::string_view name);

} // namespace bench
