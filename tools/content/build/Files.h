#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// Throws when the file cannot be read.
std::string readFile(const std::filesystem::path& path);
/// Makes the folders on the way. Throws when the file cannot be written.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
/// The files at or below `root`/`path`, relative to `root` and sorted; hidden files are left out.
std::vector<std::string> listFiles(const std::filesystem::path& root, std::string_view path = {});

} // namespace content
