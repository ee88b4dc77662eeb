#include "bench/Suites.h"

namespace bench {

std::span<const Suite> allSuites() {
    static constexpr Suite SUITES[] = {
        {"sprites", measureSprites},
        {"ui", measureUi},
        {"start", measureStart},
        {"map", measureMap},
    };
    return SUITES;
}

} // namespace bench
