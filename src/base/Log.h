#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

/// The process's log, on standard error. Usable from any thread. No secret may reach it.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };

    /// Lines below this level are dropped. It starts as Info, or as Debug when ZARVENTHAL_DEBUG is set.
    static void setLevel(Level level);
    static void write(Level level, fmt::string_view format, fmt::format_args arguments);
    static void writeErrorOnce(const std::string& line);

    /// The errors logged since the last call. Tests and journeys fail on any that they did not take themselves.
    static std::vector<std::string> takeErrors();
    /// Lets `logErrorOnce` report again what it has reported before.
    static void forgetReportedErrors();
};

template <class... Args> void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(Log::Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args> void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(Log::Level::Info, format, fmt::make_format_args(args...));
}

/// For trouble from outside that the game handles, such as a refusal or a lost connection.
template <class... Args> void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(Log::Level::Warning, format, fmt::make_format_args(args...));
}

/// For a fault in our own code or content.
template <class... Args> void logError(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(Log::Level::Error, format, fmt::make_format_args(args...));
}

template <class... Args> void logErrorOnce(fmt::format_string<Args...> format, Args&&... args) {
    Log::writeErrorOnce(fmt::vformat(format, fmt::make_format_args(args...)));
}
