#pragma once

namespace vestrel {

/// Whether a solved achievement's reward has been collected.
struct AchievementStatus final {
    static constexpr int SOLVED = 0;
    static constexpr int REDEEMED = 1;
};

} // namespace vestrel

using vestrel::AchievementStatus;
