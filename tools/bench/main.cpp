/*
 * Measures the floor and then the chosen suite, or all of them, in one off-screen window, and ends
 * with the memory peak and the table of targets. The same program also serves as the child process
 * that plays in a real window.
 */
#include "base/Teardown.h"
#include "bench/Measure.h"
#include "bench/RealWindow.h"
#include "bench/Suites.h"
#include "bench/Targets.h"
#include "drive/Script.h"
#include "platform/window/Window.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

int main(int argc, char** argv) {
    // Comes first, since the usage check below turns away more than one argument.
    if (argc == 4 && argv[1] == bench::IN_WINDOW)
        return bench::playInWindow(argv[2], argv[3]);
    const std::string_view wanted = argc > 1 ? argv[1] : "";
    const std::span<const bench::Suite> suites = bench::allSuites();
    if (argc > 2 || (!wanted.empty() && std::ranges::find(suites, wanted, &bench::Suite::name) == suites.end())) {
        fmt::print(stderr, "Usage: zarventhal-bench [SUITE]\nSuites:");
        for (const bench::Suite& suite : suites)
            fmt::print(stderr, " {}", suite.name);
        fmt::print(stderr, "\n");
        // "--help" is no suite's name and gets here like a wrong one; only the exit code differs.
        return wanted == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        Window window({.offScreen = true});
        bench::measureFloor(window);
        for (const bench::Suite& suite : suites) {
            if (wanted.empty() || wanted == suite.name)
                suite.run(window);
            tearDown();
        }
        // The last figure of every run: the whole run's peak, after the tutorial and the game when all suites ran.
        bench::report("peak_rss_mb", bench::peakMemoryMb());
        // Comes before the table: an exception here ends the run as failed, with no table printed.
        drive::failOnLoggedErrors();
        bench::printTargets(stderr);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zarventhal-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
