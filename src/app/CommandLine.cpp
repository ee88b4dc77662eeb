/*
 * Turns the command line's values, the environment and the settings file into what a run starts
 * from. Input that cannot be used leaves these functions as a std::runtime_error with one line of
 * text, which main catches and hands to reportFailure.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

constexpr int PORTRAIT_WINDOW_WIDTH = 640;
constexpr int SMALLEST_WINDOW_SIDE = 64;
constexpr int LARGEST_WINDOW_SIDE = 8192;

// The variable counts only when it holds an absolute path. A relative, empty or unset one falls
// back to the folder below HOME, or below the current folder when HOME is unset too.
std::filesystem::path userFolder(const char* variable, const char* belowHome) {
    if (const char* folder = std::getenv(variable); folder && folder[0] == '/')
        return std::filesystem::path(folder) / "zarventhal";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / belowHome / "zarventhal";
}

} // namespace

WindowSettings windowSettingsFor(std::string_view size, bool portrait) {
    WindowSettings settings;
    if (portrait)
        settings.width = PORTRAIT_WINDOW_WIDTH;
    if (size.empty())
        return settings;
    char rest = 0;
    // The final %c catches leftovers: "1280x960" fills two fields and passes, "1280x960p" fills
    // three and is refused. At most five digits are read per side, so neither number can overflow
    // an int.
    const bool read =
        std::sscanf(std::string(size).c_str(), "%5dx%5d%c", &settings.width, &settings.height, &rest) == 2;
    const auto [shorter, longer] = std::minmax(settings.width, settings.height);
    if (!read || shorter < SMALLEST_WINDOW_SIDE || longer > LARGEST_WINDOW_SIDE)
        throw std::runtime_error(fmt::format("\"{}\" is not a window size such as 1280x960", size));
    return settings;
}

std::filesystem::path defaultDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

Settings loadSettings(const std::filesystem::path& file) {
    const std::filesystem::path path = file.empty() ? userFolder("XDG_CONFIG_HOME", ".config") / "settings.json" : file;
    // Only the default file may be absent. A file named by the player must open, or the run ends
    // with a message.
    if (file.empty() && !std::filesystem::exists(path))
        return {};
    std::ifstream stream(path);
    if (!stream)
        throw std::runtime_error(fmt::format("cannot read the settings file {}", path.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    std::string error;
    if (const std::optional<Settings> settings = Settings::parse(text.str(), error))
        return *settings;
    throw std::runtime_error(fmt::format("the settings file {} is not valid: {}", path.string(), error));
}

void reportFailure(const std::string& message, const ErrorBox& showBox) {
    fmt::print(stderr, "zarventhal: {}\n", message);
    std::fflush(stderr);
    showBox("Zarventhal", message);
}
