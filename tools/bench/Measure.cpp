#include "bench/Measure.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace bench {

namespace {

int sCountedDepth = 0;

} // namespace

Counted::Counted() {
    if (sCountedDepth++ == 0)
        CALLGRIND_START_INSTRUMENTATION;
}

Counted::~Counted() {
    if (--sCountedDepth == 0)
        CALLGRIND_STOP_INSTRUMENTATION;
}

double timeMs(const std::function<void()>& work) {
    const Counted counted;
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(size_t(std::lround(share * double(samples.size() - 1))));
}

double medianMs(int runs, const std::function<void()>& work) {
    work();
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run)
        samples.push_back(timeMs(work));
    return percentile(std::move(samples), 0.5);
}

void report(std::string_view name, double value) {
    fmt::print("{} {:g}\n", name, std::round(value * 1000) / 1000);
    std::fflush(stdout);
    closeCount(name);
}

void closeCount(std::string_view name) {
    CALLGRIND_DUMP_STATS_AT(std::string(name).c_str());
}

} // namespace bench
