#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's read-only files: folders or zip files mounted on one root, so that "UI/shared/Library.xml" names a file
/// wherever it lies. No path leads out of them ("..", links). Usable from any thread; FileLoader is the usual way in.
class Archive {
public:
    /// The folder URL that relative paths are appended to: the root of everything mounted.
    static constexpr std::string_view ROOT_URL = "/";

    /// Puts a folder or zip file in front of what is mounted already. Logs one error and gives false if it is unusable.
    static bool mount(const std::string& folderOrZip);
    static void unmountAll();

    static bool exists(std::string_view path);
    /// The bytes of a file. Nothing, and no log line, when it is missing or damaged; `error` then says which.
    static std::optional<std::string> read(std::string_view path, std::string* error = nullptr);
    /// The names directly inside a folder, sorted.
    static std::vector<std::string> list(std::string_view folder);

    /// Unpacks the first file of a zip that is held in memory.
    static std::optional<std::string> firstEntryOfZip(std::string_view zipBytes);
};
