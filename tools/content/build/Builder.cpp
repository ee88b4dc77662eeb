/*
 * Builds a list of jobs and publishes their products, running a job only when its key has no cache
 * entry. The constructor walks from each selected job through its needs and gives every step a
 * key, made from the job's name, parameters, input files and the keys of its needs. Threads then
 * take the steps in order, and each step passes its entry, or its failure, to its dependents
 * through a shared future. Once the threads have joined, the products are copied, the warnings
 * gathered and the cache pruned.
 */
#include "content/build/Builder.h"

#include "content/build/Cache.h"
#include "content/build/Files.h"
#include "content/build/JobFolder.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace content {

namespace fs = std::filesystem;

namespace {

/// Marks a folder as the build's own, so that a mistyped path is never cleaned out.
constexpr std::string_view OUTPUT_MARK = ".generated";

// Writes 16 bytes as 32 hex digits, which can serve as a folder name in the cache. The fixed
// length lets digests follow each other in a summary without separators.
std::string digestOf(std::string_view bytes) {
    std::array<unsigned char, crypto_generichash_BYTES_MIN> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

/// A job on its way through the build.
struct Step {
    const Job* job = nullptr;
    // Stays empty while stepOf is still working on the step, which is how a cycle is recognised.
    std::string key;
    std::vector<const Step*> needs;
    /// The job's cache entry; none when it, or a job that it needs, failed.
    std::promise<std::optional<fs::path>> finished;
    // Must be declared after `finished`, from which it is initialised. It is shared because
    // dependents, publish and run all read the same result, and a plain future gives its value
    // only once.
    std::shared_future<std::optional<fs::path>> entry = finished.get_future().share();
};

class Builder {
public:
    Builder(const std::vector<Job>& jobs, const BuildOptions& options) : mOptions(options), mCache(options.cache) {
        // All names are entered before the first step is made, since a job may need one that
        // stands later in the list.
        for (const Job& job : jobs) {
            if (!mJobs.try_emplace(job.name, &job).second) {
                throw std::runtime_error("two jobs are named " + job.name);
            }
        }
        // An empty `only` is a prefix of every name, so it selects all jobs. Otherwise the jobs
        // outside the selection get a step only when a selected one needs them.
        for (const Job& job : jobs) {
            if (job.name.starts_with(options.only)) {
                stepOf(job);
            }
        }
    }

    // Can be called only once, because the promises accept a single value and the report is moved
    // out. After runSteps every future is ready, so the get() calls from here on do not wait.
    BuildReport run() {
        runSteps();
        publish(Destination::ARCHIVE, mOptions.archive);
        publish(Destination::SHEET, mOptions.sheets);
        for (const Step* step : mOrder) {
            if (const auto& entry = step->entry.get()) {
                std::ranges::move(JobFolder::warningsOf(*entry), std::back_inserter(mReport.warnings));
            }
        }
        mCache.prune();
        mReport.jobs = static_cast<int>(mOrder.size());
        return std::move(mReport);
    }

private:
    struct Input {
        std::vector<std::string> files;
        std::string digest;
    };

    // Lists and hashes a path once for each build, however many jobs declare it. A path without
    // files gives an empty list and no error here, and its digest changes as soon as a file
    // appears there.
    const Input& input(const std::string& path) {
        const auto [found, isNew] = mInputs.try_emplace(path);
        Input& input = found->second;
        if (isNew) {
            input.files = listFiles(mOptions.repository, path);
            std::string summary;
            for (const std::string& file : input.files) {
                // Name and content both count, so renaming a file changes the digest as much as
                // editing it.
                summary += file + '\0' + digestOf(readFile(mOptions.repository / file));
                const bool isCode = file.ends_with(".cpp") || file.ends_with(".h");
                // A source file newer than the program adds the program's build time to the
                // digest. Results made by this program then keep a key that a program built later
                // does not share. With the default time, the largest there is, no file is newer
                // and nothing is added.
                if (isCode && fs::last_write_time(mOptions.repository / file) > mOptions.programTime) {
                    summary += std::to_string(mOptions.programTime.time_since_epoch().count());
                }
            }
            input.digest = digestOf(summary);
        }
        return input;
    }

    // An exact name must exist, but a family may be empty. The map is sorted, so a family is one
    // unbroken run: for "engines/" it starts at the first name not below that text and ends at the
    // first one without the prefix.
    std::vector<const Job*> jobsNamed(const std::string& need) const {
        if (!need.ends_with('/')) {
            if (!mJobs.contains(need)) {
                throw std::runtime_error("no job is named " + need);
            }
            return {mJobs.at(need)};
        }
        std::vector<const Job*> family;
        for (auto it = mJobs.lower_bound(need); it != mJobs.end() && it->first.starts_with(need); ++it) {
            family.push_back(it->second);
        }
        return family;
    }

    /// Enters the job in the order of the build, after everything it needs.
    const Step& stepOf(const Job& job) {
        // The step is entered before its needs are visited. If a needs b and b needs a, the second
        // visit to a finds a step without a key and throws instead of recursing forever.
        const auto [found, isNew] = mSteps.try_emplace(job.name);
        Step& step = found->second;
        if (!isNew) {
            if (step.key.empty()) {
                throw std::runtime_error("the job " + job.name + " needs itself");
            }
            return step;
        }
        step.job = &job;
        std::string summary = job.name + '\0' + digestOf(job.parameters);
        // Shared inputs go into every key, but runJob hands a job only the files of its own
        // `inputs`.
        for (const auto* paths : {&job.inputs, &mOptions.sharedInputs}) {
            for (const std::string& path : *paths) {
                summary += input(path).digest;
            }
        }
        for (const std::string& need : job.needs) {
            for (const Job* needed : jobsNamed(need)) {
                // A job may need its own family, for instance to combine its siblings, and is then
                // left out of it.
                if (needed != &job) {
                    step.needs.push_back(&stepOf(*needed));
                    // With the keys of its needs in its own, a change anywhere up the chain gives
                    // the job a new key.
                    summary += step.needs.back()->key;
                }
            }
        }
        step.key = digestOf(summary);
        // The recursion has already entered the needs, so each step stands behind all of them in
        // mOrder.
        mOrder.push_back(&step);
        return step;
    }

    /// Steps are taken in order, so whatever a step waits for is already with another thread.
    void runSteps() {
        std::atomic<std::size_t> next = 0;
        const unsigned count = mOptions.threads ? mOptions.threads : std::max(1U, std::thread::hardware_concurrency());
        // Declared after `next`, so it is destroyed first: the threads are joined while the
        // counter they use still exists, and the function returns only when every step is
        // finished.
        std::vector<std::jthread> threads;
        for (unsigned i = 0; i < count; ++i) {
            threads.emplace_back([&] {
                for (std::size_t index = next++; index < mOrder.size(); index = next++) {
                    mOrder[index]->finished.set_value(entryOf(*mOrder[index]));
                }
            });
        }
    }

    // Waits for the needs, then fetches or makes the entry. When a need failed, the step fails
    // without an error of its own, so the report names only the jobs that failed themselves.
    std::optional<fs::path> entryOf(const Step& step) {
        std::vector<fs::path> neededEntries;
        for (const Step* needed : step.needs) {
            if (!needed->entry.get()) {
                return std::nullopt;
            }
            neededEntries.push_back(*needed->entry.get());
        }
        try {
            // The callback runs only when the cache has no entry, so jobsRun counts the jobs that
            // were really run.
            return mCache.entry(step.key, [&](const fs::path& folder) { runJob(*step.job, folder, neededEntries); });
        } catch (const std::exception& error) {
            const std::lock_guard lock(mReportMutex);
            mReport.errors.push_back(fmt::format("{}: {}", step.job->name, error.what()));
            return std::nullopt;
        }
    }

    // Runs on the threads of runSteps. It reads mInputs without a lock, which holds because the
    // constructor filled the map and nothing adds to it afterwards.
    void runJob(const Job& job, const fs::path& folder, const std::vector<fs::path>& neededEntries) {
        std::vector<std::string> files;
        for (const std::string& path : job.inputs) {
            std::ranges::copy(mInputs.at(path).files, std::back_inserter(files));
        }
        // Declared paths may overlap, such as a folder and a file in it. JobFolder finds files by
        // binary search, so the list must be sorted.
        std::ranges::sort(files);
        files.erase(std::unique(files.begin(), files.end()), files.end());

        const auto start = std::chrono::steady_clock::now();
        JobFolder context(folder, mOptions.repository, std::move(files), neededEntries);
        job.run(context);

        // The lock is held during onJobRun, which gives the promised one call at a time. A job
        // that throws never gets here and is not counted.
        const std::lock_guard lock(mReportMutex);
        ++mReport.jobsRun;
        if (mOptions.onJobRun) {
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
            mOptions.onJobRun(job.name, taken.count());
        }
    }

    void publish(Destination destination, const fs::path& target) {
        // Only a marked folder, or one without visible files, is accepted. The mark is a hidden
        // file, so listFiles skips it and the cleaning below leaves it in place.
        if (!fs::exists(target / OUTPUT_MARK)) {
            if (!listFiles(target).empty()) {
                throw std::runtime_error(target.string() + " holds files that this program did not write");
            }
            writeFile(target / OUTPUT_MARK, "");
        }
        std::map<std::string, const Job*> writers;
        for (const Step* step : mOrder) {
            if (!step->entry.get()) {
                continue;
            }
            const fs::path folder = JobFolder::productFolder(*step->entry.get(), destination);
            for (const std::string& file : listFiles(folder)) {
                // The first writer in build order keeps the file; a later one is reported, and
                // that error also prevents the cleaning below.
                if (const auto [other, isNew] = writers.try_emplace(file, step->job); isNew) {
                    copyIfChanged(folder / file, target / file);
                } else {
                    mReport.errors.push_back(
                        fmt::format("both {} and {} write {}", other->second->name, step->job->name, file));
                }
            }
        }
        // Only a whole build without errors knows every writer. After a partial or failed one, the
        // files of the jobs left out would look abandoned and be removed.
        if (mOptions.only.empty() && mReport.errors.empty()) {
            for (const std::string& file : listFiles(target)) {
                if (!writers.contains(file)) {
                    fs::remove(target / file);
                }
            }
        }
    }

    /// A copy carries the time of its original, which tells the next build that it is still the same.
    static void copyIfChanged(const fs::path& from, const fs::path& to) {
        const auto time = fs::last_write_time(from);
        // Time and size stand in for the content. An entry that was made anew has new times, so
        // its files are copied even if their bytes are the same.
        if (fs::exists(to) && fs::last_write_time(to) == time && fs::file_size(to) == fs::file_size(from)) {
            return;
        }
        fs::create_directories(to.parent_path());
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        fs::last_write_time(to, time);
    }

    // A reference, so the options must outlive the builder.
    const BuildOptions& mOptions;
    Cache mCache;
    std::map<std::string, const Job*> mJobs;
    std::map<std::string, Input> mInputs;
    // Step::needs and mOrder point into this map, whose elements keep their addresses when others
    // are added.
    std::map<std::string, Step> mSteps;
    std::vector<Step*> mOrder;
    // Guards mReport while the threads run; publish and run use it without the lock after they
    // have joined.
    std::mutex mReportMutex;
    BuildReport mReport;
};

} // namespace

BuildReport build(const std::vector<Job>& jobs, const BuildOptions& options) {
    // A negative result is the only failure: a repeated call returns 1, so build may be called
    // again.
    if (sodium_init() < 0) {
        throw std::runtime_error("cannot start the hash library");
    }
    return Builder(jobs, options).run();
}

} // namespace content
