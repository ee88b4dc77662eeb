#pragma once

namespace vestrel {

/// The rights that a player grants to a sitter. They travel as the sum of these bits.
struct SitterRights final {
    static constexpr int CHANGE_ROADMAPS = 1;
    static constexpr int BUILD_RAILROADS = 2;
    static constexpr int SELL_TRAINS_WAGGONS = 4;
    static constexpr int INVEST_IN_FACTORIES = 8;
    static constexpr int INVEST_IN_CORPORATION = 16;
    static constexpr int BUY_LICENCE = 32;
};

} // namespace vestrel

using vestrel::SitterRights;
