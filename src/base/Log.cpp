/*
 * Filters lines by level, writes them to standard error and keeps error texts until takeErrors
 * empties the list. The level is atomic, while the mutex guards the kept errors and the set of
 * lines already reported.
 */
#include "base/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <set>

namespace {

/// Nobody takes the errors of a running game, so they must not pile up.
constexpr std::size_t MAX_KEPT_ERRORS = 100;

struct LogState {
    LogState() {
        logger.set_pattern("%T.%e %l: %v");
        // The logger itself lets debug lines through, as write does the filtering.
        logger.set_level(spdlog::level::debug);
    }

    spdlog::logger logger{"zarventhal", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::atomic<Log::Level> level = std::getenv("ZARVENTHAL_DEBUG") ? Log::Level::Debug : Log::Level::Info;
    std::mutex mutex;
    std::vector<std::string> errors;
    std::set<std::string> reported;
};

LogState& logState() {
    // Built on first use, so that constructors of static objects can log too.
    static LogState state;
    return state;
}

} // namespace

void Log::setLevel(Level level) {
    logState().level = level;
}

void Log::write(Level level, fmt::string_view format, fmt::format_args arguments) {
    // Indexed by Log::Level, so the order must follow that enum.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    LogState& state = logState();
    if (level < state.level)
        return;
    const std::string line = fmt::vformat(format, arguments);
    // Passed as finished text, so braces in the line are not read as a format again.
    state.logger.log(LEVELS[static_cast<int>(level)], spdlog::string_view_t(line));
    if (level == Level::Error) {
        const std::lock_guard lock(state.mutex);
        if (state.errors.size() < MAX_KEPT_ERRORS)
            state.errors.push_back(line);
    }
}

void Log::writeErrorOnce(const std::string& line) {
    {
        // The lock must end before logError, because write locks the same mutex for errors and a
        // std::mutex cannot be taken twice by one thread.
        const std::lock_guard lock(logState().mutex);
        if (!logState().reported.insert(line).second)
            return;
    }
    logError("{}", line);
}

std::vector<std::string> Log::takeErrors() {
    const std::lock_guard lock(logState().mutex);
    return std::exchange(logState().errors, {});
}

void Log::forgetReportedErrors() {
    const std::lock_guard lock(logState().mutex);
    logState().reported.clear();
}
