#include "bench/Measure.h"

#include "bench/Targets.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include <sys/resource.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without valgrind's headers (a player's machine) the counted parts are plain code.
#define CALLGRIND_START_INSTRUMENTATION ((void)0)
#define CALLGRIND_STOP_INSTRUMENTATION ((void)0)
#define CALLGRIND_DUMP_STATS_AT(name) ((void)(name))
#endif

namespace {

thread_local uint64_t tAllocations = 0;

} // namespace

#if !defined(__SANITIZE_ADDRESS__)
// Every form of `new` ends in these two, and every `delete` in the one below: the benchmark counts what the game
// allocates with them, each thread apart. The memory comes from `malloc`, as it otherwise would. The deletes are kept
// out of line: inlined into a caller of the same unity batch, they would have the compiler take a pooled allocation's
// release for a mismatched `free`.
void* operator new(size_t size) {
    ++tAllocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void* operator new(size_t size, std::align_val_t alignment) {
    ++tAllocations;
    const size_t align = std::max(size_t(alignment), sizeof(void*));
    if (void* memory = std::aligned_alloc(align, (std::max(size, size_t{1}) + align - 1) / align * align))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t, std::align_val_t) noexcept {
    std::free(memory);
}
#endif

namespace bench {

namespace {

int sCountedDepth = 0;

} // namespace

uint64_t allocations() {
    return tAllocations;
}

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

double peakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void report(std::string_view name, double value) {
    fmt::print("{} {:g}\n", name, std::round(value * 1000) / 1000);
    noteFigure(name, value);
    std::fflush(stdout);
    closeCount(name);
}

void closeCount(std::string_view name) {
    // The request's macro reads the text after the statement that takes its address: a temporary is gone by then.
    const std::string part(name);
    CALLGRIND_DUMP_STATS_AT(part.c_str());
}

} // namespace bench
