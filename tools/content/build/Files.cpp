/*
 * Reads and writes whole files and lists folders in a stable order, turning failed reads and
 * writes into exceptions.
 */
#include "content/build/Files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace content {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || !fs::is_regular_file(path)) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::string bytes(fs::file_size(path), '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so the check below also notices a disk that is
    // full.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::vector<std::string> listFiles(const fs::path& root, std::string_view path) {
    const fs::path start = root / path;
    if (fs::is_regular_file(start)) {
        return {std::string(path)};
    }
    std::vector<std::string> files;
    if (fs::is_directory(start)) {
        // The added separator is cut off too: below the root "/repo", 6 characters go and
        // "/repo/a/b.txt" becomes "a/b.txt".
        const std::size_t rootLength = (root / "").native().size();
        for (const auto& entry : fs::recursive_directory_iterator(start)) {
            if (entry.is_regular_file() && !entry.path().filename().native().starts_with('.')) {
                files.push_back(entry.path().native().substr(rootLength));
            }
        }
    }
    // The system lists folders in no particular order, and digests built from this list must not
    // vary with it.
    std::ranges::sort(files);
    return files;
}

} // namespace content
