/*
 * Gives a running job its files, the products of the jobs it needs and a place for its own
 * results. The constructor indexes the needed products by destination and path, and the reading
 * methods then answer from that index and the list of inputs. Products and warnings are written
 * into the job's cache entry, from which the build later publishes and reports them.
 */
#include "content/build/JobFolder.h"

#include "content/build/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

namespace content {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view WARNINGS_FILE = "warnings";

// Whole parts of the path are compared, so "a/../b" is refused while "a..b" passes.
bool staysInside(const fs::path& path) {
    return !path.empty() && path.is_relative() && std::ranges::find(path, "..") == path.end();
}

} // namespace

JobFolder::JobFolder(fs::path entry, fs::path repository, std::vector<std::string> inputs,
                     const std::vector<fs::path>& neededEntries)
    : mEntry(std::move(entry)), mRepository(std::move(repository)), mInputs(std::move(inputs)) {
    for (const fs::path& needed : neededEntries) {
        for (const Destination destination : {Destination::ARCHIVE, Destination::PART, Destination::SHEET}) {
            const fs::path folder = productFolder(needed, destination);
            for (const std::string& file : listFiles(folder)) {
                // Two needed jobs may use the same path in different destinations. In the same one
                // a reader could not tell them apart, so the job fails before it runs.
                if (!mNeededProducts.try_emplace({destination, file}, folder / file).second) {
                    throw std::runtime_error("two jobs write " + file);
                }
            }
        }
    }
}

fs::path JobFolder::productFolder(const fs::path& entry, Destination destination) {
    // The names stand in the order of the enumerators of Destination, whose values are the indexes
    // here.
    constexpr std::array NAMES = {"archive", "parts", "sheets"};
    return entry / NAMES.at(static_cast<std::size_t>(destination));
}

std::vector<std::string> JobFolder::warningsOf(const fs::path& entry) {
    std::vector<std::string> warnings;
    // A job without warnings has no such file; the stream then fails to open and the list stays
    // empty.
    std::ifstream file(entry / WARNINGS_FILE);
    for (std::string line; std::getline(file, line);) {
        warnings.push_back(line);
    }
    return warnings;
}

std::string JobFolder::read(std::string_view path) const {
    // Relies on mInputs being sorted.
    if (!std::binary_search(mInputs.begin(), mInputs.end(), path)) {
        throw std::runtime_error(fmt::format("{} is missing, or not among the job's inputs", path));
    }
    return readFile(mRepository / path);
}

std::vector<std::string> JobFolder::files(std::string_view folder, std::string_view suffix) const {
    // The closing separator keeps neighbours apart: "maps" becomes "maps/", which does not match
    // "maps2/a.xml". An empty folder stays empty and matches all inputs.
    const std::string prefix = fs::path(folder) / "";
    std::vector<std::string> files;
    std::ranges::copy_if(mInputs, std::back_inserter(files),
                         [&](const std::string& file) { return file.starts_with(prefix) && file.ends_with(suffix); });
    return files;
}

std::vector<std::string> JobFolder::products(Destination destination, std::string_view prefix) const {
    std::vector<std::string> paths;
    // The map sorts by destination and then by path, so the result is already in order.
    for (const auto& [product, file] : mNeededProducts) {
        if (product.first == destination && product.second.starts_with(prefix)) {
            paths.push_back(product.second);
        }
    }
    return paths;
}

std::string JobFolder::readProduct(Destination destination, std::string_view path) const {
    const auto found = mNeededProducts.find({destination, std::string(path)});
    if (found == mNeededProducts.end()) {
        throw std::runtime_error(fmt::format("no needed job wrote {}", path));
    }
    return readFile(found->second);
}

void JobFolder::write(Destination destination, std::string_view path, std::string_view bytes) {
    if (!staysInside(path)) {
        throw std::runtime_error(fmt::format("\"{}\" is no path for a product", path));
    }
    const fs::path file = productFolder(mEntry, destination) / path;
    // Entries start out empty, so an existing file was written by this same job.
    if (fs::exists(file)) {
        throw std::runtime_error(fmt::format("{} is written twice", path));
    }
    writeFile(file, bytes);
}

void JobFolder::warn(std::string_view message) {
    const std::lock_guard lock(mWarningsMutex);
    mWarnings.append(message).push_back('\n');
    // The whole text is written again each time. It stays in the entry, which is how a cached job
    // repeats its warnings. They are read back by line, so a message with a line break counts as
    // several.
    writeFile(mEntry / WARNINGS_FILE, mWarnings);
}

} // namespace content
