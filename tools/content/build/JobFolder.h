#pragma once

#include "content/build/Job.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace content {

/// The context of a job that fills its cache entry: a folder for each destination, and a file of warnings.
class JobFolder final : public JobContext {
public:
    /// `inputs` are the sorted files that the job may read, `neededEntries` the cache entries of the jobs it needs.
    JobFolder(std::filesystem::path entry, std::filesystem::path repository, std::vector<std::string> inputs,
              const std::vector<std::filesystem::path>& neededEntries);

    static std::filesystem::path productFolder(const std::filesystem::path& entry, Destination destination);
    static std::vector<std::string> warningsOf(const std::filesystem::path& entry);

    std::string read(std::string_view path) const override;
    std::vector<std::string> files(std::string_view folder, std::string_view suffix) const override;
    std::vector<std::string> products(Destination destination, std::string_view prefix) const override;
    std::string readProduct(Destination destination, std::string_view path) const override;
    void write(Destination destination, std::string_view path, std::string_view bytes) override;
    void warn(std::string_view message) override;

private:
    std::filesystem::path mEntry;
    std::filesystem::path mRepository;
    std::vector<std::string> mInputs;
    std::map<std::pair<Destination, std::string>, std::filesystem::path> mNeededProducts;
    std::mutex mWarningsMutex;
    std::string mWarnings;
};

} // namespace content
