#pragma once

namespace vestrel {

/// The kinds of city competitions, by their prize.
struct TenderingTypes final {
    static constexpr int NORMAL = 0;
    static constexpr int RESEARCH = 1;
    static constexpr int GOLD = 2;
    static constexpr int LOTTERY = 3;
    static constexpr int LICENCE = 4;
    static constexpr int TRAIN = 5;
};

} // namespace vestrel

using vestrel::TenderingTypes;
