/*
 * Reads and writes whole files by name in one folder, whose path is a static string. Names become
 * paths in `dataFilePath`. A write fills a temporary file, flushes it and renames it over the
 * target, so a reader meets the old bytes or the new ones, not a mixture. With no folder set, a
 * read finds nothing and a write reports success.
 */
#include "platform/io/DataFolder.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "base/Text.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

std::string sDataFolder;

void forgetDataFolder() {
    sDataFolder.clear();
}

/// Some names come from a server. Escaping leaves them no slash, and the prefix no way to be "..".
std::string dataFilePath(std::string_view name) {
    return sDataFolder + (name.starts_with('.') ? "/%" : "/") + urlEncode(name);
}

bool writeDurably(int file, std::string_view bytes) {
    // A write may take part of the bytes: if 4 of 10 go out, the loop goes on with the other 6. An
    // interrupted one returns -1, removes nothing and is tried again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    // The bytes must reach the disk before the rename does, or a power failure could leave the new
    // name on an incomplete file.
    return fdatasync(file) == 0;
}

} // namespace

void DataFolder::set(std::string path) {
    sDataFolder = std::move(path);
    atTeardown(&forgetDataFolder);
}

const std::string& DataFolder::path() {
    return sDataFolder;
}

std::optional<std::string> DataFolder::read(std::string_view name) {
    std::error_code ignored;
    if (sDataFolder.empty() || !std::filesystem::exists(dataFilePath(name), ignored))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << std::ifstream(dataFilePath(name), std::ios::binary).rdbuf();
    return bytes.str();
}

bool DataFolder::write(std::string_view name, std::string_view bytes) {
    if (sDataFolder.empty())
        return true;
    std::error_code ignored;
    std::filesystem::create_directories(sDataFolder, ignored);

    const std::string target = dataFilePath(name);
    std::string temporary = target + ".XXXXXX";
    // Fills in the X's in place and creates the file for its owner alone, a mode that the rename
    // keeps. Lying beside the target, it can be renamed in one step.
    const int file = mkstemp(temporary.data());
    const bool isWritten =
        file >= 0 && writeDurably(file, bytes) && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!isWritten) {
        // Logged before the clean-up, which may change `errno`.
        logWarning("cannot write {}: {}", target, std::strerror(errno));
        std::filesystem::remove(temporary, ignored);
    }
    if (file >= 0)
        close(file);
    return isWritten;
}

void DataFolder::setAside(std::string_view name) {
    const std::string damaged = dataFilePath(name);
    std::error_code error;
    std::string kept = damaged + ".damaged";
    // Earlier copies are kept: the names run `.damaged`, `.damaged2`, `.damaged3`.
    for (int number = 2; std::filesystem::exists(kept, error); ++number)
        kept = fmt::format("{}.damaged{}", damaged, number);
    std::filesystem::rename(damaged, kept, error);
    logWarning("{} is damaged; {}", damaged, error ? error.message() : "it is kept as " + kept);
}
