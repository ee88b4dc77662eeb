/*
 * Keeps each job's result in a folder named after its key. A missing entry is filled under another
 * name while a lock file is held, then renamed into place, so a folder with the plain key is
 * always complete. Each request renews the folder's time, and pruning goes by that time.
 */
#include "content/build/Cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

namespace content {

namespace fs = std::filesystem;

namespace {

constexpr auto ENTRY_LIFETIME = std::chrono::days(14);
constexpr auto PRUNE_INTERVAL = std::chrono::days(1);

/// Holds a file's lock, which the system also releases when the process dies.
class FileLock {
public:
    explicit FileLock(const fs::path& path) : mFile(::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        if (mFile < 0) {
            throw std::system_error(errno, std::generic_category(), "cannot lock " + path.string());
        }
        // A signal can interrupt the wait, which is then simply started again.
        while (::flock(mFile, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { ::close(mFile); }

private:
    int mFile;
};

} // namespace

Cache::Cache(fs::path folder) : mFolder(std::move(folder) / "entries") {
    fs::create_directories(mFolder);
}

fs::path Cache::entry(const std::string& key, const std::function<void(const fs::path&)>& make) const {
    const fs::path folder = mFolder / key;
    if (!fs::exists(folder)) {
        const fs::path lockFile = mFolder / (key + ".lock");
        const FileLock lock(lockFile);
        // Looks again under the lock, because another thread or process may have made the entry
        // during the wait.
        if (!fs::exists(folder)) {
            const fs::path unfinished = mFolder / (key + ".unfinished");
            // Clears what a maker left behind when it failed or died halfway.
            fs::remove_all(unfinished);
            fs::create_directory(unfinished);
            make(unfinished);
            fs::rename(unfinished, folder);
        }
        // Safe only now: whoever still waits on this file, or locks a new one, finds the entry.
        fs::remove(lockFile);
    }
    fs::last_write_time(folder, fs::file_time_type::clock::now());
    return folder;
}

void Cache::prune() const {
    const auto now = fs::file_time_type::clock::now();
    const fs::path stamp = mFolder.parent_path() / "pruned";
    std::error_code ignored;
    if (fs::exists(stamp) && now - fs::last_write_time(stamp) < PRUNE_INTERVAL) {
        return;
    }
    // Opening the lock creates the stamp if there is none, so its time can be set next.
    const FileLock lock(stamp);
    fs::last_write_time(stamp, now);
    // Goes over everything in the folder, so old lock files and unfinished folders disappear as
    // well.
    for (const auto& item : fs::directory_iterator(mFolder)) {
        const auto used = item.last_write_time(ignored);
        if (!ignored && now - used > ENTRY_LIFETIME) {
            fs::remove_all(item.path(), ignored);
        }
    }
}

} // namespace content
