#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace content {

/// Keeps the results of jobs, one folder for each key. Any number of threads and processes may share a cache: an entry
/// appears whole or not at all, and whoever asks for one that is being made waits for it.
class Cache {
public:
    explicit Cache(std::filesystem::path folder);

    /// The folder of the entry `key`. When there is none yet, `make` is given an empty folder to fill first.
    std::filesystem::path entry(const std::string& key,
                                const std::function<void(const std::filesystem::path&)>& make) const;
    /// Removes the entries that nobody has asked for in a fortnight.
    void prune() const;

private:
    std::filesystem::path mFolder;
};

} // namespace content
