/*
 * Collects the figures of a run in one list and finally sets them against a fixed table of limits.
 * A limit may be a multiple of another figure of the same run, so the table can be judged only
 * once the suites have reported.
 */
#include "bench/Targets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace bench {
namespace {

/// Each figure of the run by its name, in the order reported.
std::vector<std::pair<std::string, double>>& figures() {
    static std::vector<std::pair<std::string, double>> reported;
    return reported;
}

// The first entry wins if a name was noted twice; a name that was not noted gives nothing.
std::optional<double> figure(std::string_view name) {
    const auto& reported = figures();
    const auto found = std::ranges::find(reported, name, &std::pair<std::string, double>::first);
    return found == reported.end() ? std::nullopt : std::optional(found->second);
}

/// A figure's limit: a number, or a multiple of another figure of the same run.
struct Target {
    std::string_view name;
    double limit;
    /// Empty for a plain number.
    std::string_view of = {};
};

/// The targets of docs/performance.md, which the design's table of the benchmark names.
constexpr Target TARGETS[] = {
    {"ui_build_ms", 1.5},
    {"ui_idle_us", 1},
    {"ui_draw_calls", 1},
    {"screen_open_ms", 16},
    {"first_open_ms", 50},
    {"tutorial_start_ms", 1500},
    {"map_frame_ms", 1.25, "floor_ms"},
    {"overview_frame_ms", 1.25, "floor_ms"},
    {"pan_p99_ms", 3, "floor_ms"},
    {"map_draw_calls", 100},
    {"update_ms_25", 1},
    {"update_ms_250", 10, "update_ms_25"},
    {"update_ms_1000", 40, "update_ms_25"},
    {"route_us", 500},
    {"route_growth", 1},
    {"launch_ms", 500},
    {"enter_world_ms", 1000},
    {"peak_rss_mb", 450},
};

} // namespace

void noteFigure(std::string_view name, double value) {
    figures().emplace_back(name, value);
}

bool isShort() {
    const char* wanted = std::getenv("ZARVENTHAL_BENCH_SHORT");
    // Unset, empty and "0" mean a whole run; anything else, even "no", means a short one.
    return wanted && *wanted && std::string_view(wanted) != "0";
}

// Suites initialise their constants with this, so it runs before main and can rely on the
// environment alone.
int repetitions(int whole, int inShort) {
    return isShort() ? inShort : whole;
}

void printTargets(std::FILE* out) {
    fmt::print(out, "\n{:<22} {:>10} {:>18}  {}\n", "figure", "measured", "target", "verdict");
    for (const Target& target : TARGETS) {
        const std::optional<double> value = figure(target.name);
        // A run of one suite notes only some of the figures; the others get no row.
        if (!value)
            continue;
        const std::optional<double> base = target.of.empty() ? std::optional(1.0) : figure(target.of);
        const std::string limitText =
            target.of.empty() ? fmt::format("{:g}", target.limit) : fmt::format("{:g} x {}", target.limit, target.of);
        // With a limit of 3 and a base of 0.5, a figure may reach 1.5. The unrounded value is
        // compared, so 1.5004 against 1.5 prints as 1.5 and is still missed.
        const std::string verdict = !base ? "no base" : *value <= target.limit * *base ? "met" : "missed";
        fmt::print(out, "{:<22} {:>10g} {:>18}  {}\n", target.name, std::round(*value * 1000) / 1000, limitText,
                   verdict);
    }
    std::fflush(out);
}

} // namespace bench
