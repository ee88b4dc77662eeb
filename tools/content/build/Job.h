#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

class JobContext;

/// One cached step of the content build. Jobs run in parallel, so `run` shares nothing mutable with other jobs. It must
/// be deterministic and fails by throwing.
///
/// A job runs again only when its key changes. The key covers `name`, `parameters`, the files of `inputs`, the keys of
/// the jobs in `needs`, and the source folder of the generator that planned it.
struct Job {
    /// Unique, with its family in front: "engines/110100".
    std::string name;
    /// Files or whole folders, relative to the repository. Include code that lies outside the generator's own folder.
    std::vector<std::string> inputs = {};
    /// Anything else the result depends on, such as this job's row of a larger description file.
    std::string parameters = {};
    /// Names of the jobs whose products `run` reads. A name that ends in "/" stands for all jobs of that family.
    std::vector<std::string> needs = {};
    std::function<void(JobContext&)> run = {};
};

/// Collects the jobs of a generator. Planning happens on every build, so it should only list files and read small ones.
class Plan {
public:
    explicit Plan(std::filesystem::path repository);

    void add(Job job);

    /// The files below `folder` whose names end in `suffix`, sorted and relative to the repository.
    std::vector<std::string> files(std::string_view folder, std::string_view suffix = {}) const;
    /// The names of the folders directly in `folder`, sorted.
    std::vector<std::string> folders(std::string_view folder) const;
    bool exists(std::string_view path) const;
    std::string read(std::string_view path) const;

    /// The jobs planned so far, also by earlier generators.
    const std::vector<Job>& jobs() const { return mJobs; }
    /// Runs `generator`, and makes the code in `codeFolder` an input of every job that it adds.
    void addFrom(const std::function<void(Plan&)>& generator, const std::string& codeFolder);

private:
    std::filesystem::path mRepository;
    std::vector<Job> mJobs;
};

/// Where a job's product ends up.
enum class Destination {
    /// In the game's archive.
    ARCHIVE,
    /// Nowhere: it is only for jobs that need this one, as a sprite is for its atlas.
    PART,
    /// In the folder "sheets" beside the archive: contact sheets and previews, for people.
    SHEET,
};

/// What a running job reads and writes through. Every operation may be called from several threads.
class JobContext {
public:
    virtual ~JobContext() = default;

    /// Reads a file of the repository. Throws unless the job declared it as an input, which keeps the cache honest.
    virtual std::string read(std::string_view path) const = 0;
    /// The declared input files below `folder` whose names end in `suffix`, sorted.
    virtual std::vector<std::string> files(std::string_view folder, std::string_view suffix = {}) const = 0;

    /// The paths that the needed jobs wrote to `destination` and that begin with `prefix`, sorted.
    virtual std::vector<std::string> products(Destination destination, std::string_view prefix = {}) const = 0;
    virtual std::string readProduct(Destination destination, std::string_view path) const = 0;

    virtual void write(Destination destination, std::string_view path, std::string_view bytes) = 0;
    /// Points out something that does not fail the build. It is repeated on every build until it is mended.
    virtual void warn(std::string_view message) = 0;
};

} // namespace content
