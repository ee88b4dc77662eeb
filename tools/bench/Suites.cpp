/*
 * Lists the suites in the order a whole run takes them.
 */
#include "bench/Suites.h"

namespace bench {

std::span<const Suite> allSuites() {
    // Static, since the returned span only points to it.
    static constexpr Suite SUITES[] = {
        {"sprites", measureSprites}, {"ui", measureUi},           {"start", measureStart},
        {"map", measureMap},         {"screens", measureScreens},
    };
    return SUITES;
}

} // namespace bench
