#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The one folder that the game writes to. Files are named, not addressed: no name can lead out of the folder.
/// Until a folder is set, as in most tests, nothing is read or written.
class DataFolder {
public:
    /// Holds until `tearDown`. Set it before the first store is opened.
    static void set(std::string path);
    static const std::string& path();

    /// Nothing when there is no such file; the empty text when there is one that cannot be read.
    static std::optional<std::string> read(std::string_view name);
    /// All or nothing, even if the power fails, and readable by the owner alone. A failure is logged.
    static bool write(std::string_view name, std::string_view bytes);
    /// Renames a damaged file, so that it is not overwritten, and logs where it went.
    static void setAside(std::string_view name);
};
