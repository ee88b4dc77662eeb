#pragma once

#include "content/build/Job.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace content {

struct BuildOptions {
    std::filesystem::path repository;
    std::filesystem::path archive;
    std::filesystem::path sheets;
    std::filesystem::path cache;
    /// When not empty, only the jobs whose names begin so are built, with what they need.
    std::string only = {};
    /// Repository paths that every job depends on.
    std::vector<std::string> sharedInputs = {};
    /// When the running program was built. Code changed since then is not the code that runs, so results must not be
    /// cached under its key.
    std::filesystem::file_time_type programTime = std::filesystem::file_time_type::max();
    /// 0: one for each processor.
    unsigned threads = 0;
    /// Told about each job that was not found in the cache, one call at a time.
    std::function<void(const std::string& job, double seconds)> onJobRun = {};
};

struct BuildReport {
    int jobs = 0;
    int jobsRun = 0;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

/// Runs the jobs that are not cached, then brings the archive and the sheets up to date. A failed job stops only the
/// jobs that need it. After a whole build without errors, files that no job wrote are removed from both folders.
BuildReport build(const std::vector<Job>& jobs, const BuildOptions& options);

} // namespace content
