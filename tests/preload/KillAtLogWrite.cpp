// Preloaded into a program, kills it at a chosen write to an SQLite write-ahead log, so that a test can see what a kill
// at that moment leaves behind: the writes before it are in the file, that one and all after it are not.
//
// ZARVENTHAL_KILL_ARMED_BY names a file. Once it exists, the writes to files whose names end in "-wal" are counted from
// 1, and the one numbered ZARVENTHAL_KILL_AT_WRITE is never made: the process is killed instead.

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string_view>
#include <unistd.h>

namespace {

bool isLog(int descriptor) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char path[4096];
    const ssize_t length = readlink(link, path, sizeof path);
    return length > 0 && std::string_view(path, static_cast<size_t>(length)).ends_with("-wal");
}

void countWrite(int descriptor) {
    static const char* const armedBy = std::getenv("ZARVENTHAL_KILL_ARMED_BY");
    static const long killAt = std::atol(std::getenv("ZARVENTHAL_KILL_AT_WRITE") ?: "0");
    static std::atomic<long> counted = 0;
    if (armedBy == nullptr || killAt <= 0 || !isLog(descriptor) || access(armedBy, F_OK) != 0)
        return;
    if (++counted == killAt)
        kill(getpid(), SIGKILL);
}

template <class Function> Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
    static auto* const real = next<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    countWrite(descriptor);
    return real(descriptor, bytes, count, offset);
}

extern "C" ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    static auto* const real = next<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    countWrite(descriptor);
    return real(descriptor, bytes, count, offset);
}
