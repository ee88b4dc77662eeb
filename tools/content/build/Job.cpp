/*
 * Gives generators a view of the repository and collects the jobs they describe, without running
 * any. All paths are taken relative to the repository.
 */
#include "content/build/Job.h"

#include "content/build/Files.h"

#include <algorithm>

namespace content {

Plan::Plan(std::filesystem::path repository) : mRepository(std::move(repository)) {}

void Plan::add(Job job) {
    mJobs.push_back(std::move(job));
}

std::vector<std::string> Plan::files(std::string_view folder, std::string_view suffix) const {
    auto files = listFiles(mRepository, folder);
    std::erase_if(files, [&](const std::string& file) { return !file.ends_with(suffix); });
    return files;
}

// A folder that does not exist gives an empty list, not an error.
std::vector<std::string> Plan::folders(std::string_view folder) const {
    std::vector<std::string> names;
    if (exists(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(mRepository / folder)) {
            if (entry.is_directory()) {
                names.push_back(entry.path().filename());
            }
        }
    }
    std::ranges::sort(names);
    return names;
}

bool Plan::exists(std::string_view path) const {
    return std::filesystem::exists(mRepository / path);
}

std::string Plan::read(std::string_view path) const {
    return readFile(mRepository / path);
}

void Plan::addFrom(const std::function<void(Plan&)>& generator, const std::string& codeFolder) {
    // Remembers where the generator's own jobs begin, so those of earlier generators do not get
    // its code as an input. Counting by index also holds when the vector moves its elements as it
    // grows.
    const std::size_t first = mJobs.size();
    generator(*this);
    for (std::size_t i = first; i < mJobs.size(); ++i) {
        mJobs[i].inputs.push_back(codeFolder);
    }
}

} // namespace content
