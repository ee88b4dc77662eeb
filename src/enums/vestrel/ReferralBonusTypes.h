#pragma once

namespace vestrel {

/// The steps of an invited friend that earn the inviting player a bonus.
struct ReferralBonusTypes final {
    static constexpr int INVITATION_ACCPETED = 1;
    static constexpr int FINISHED_TUTORIAL = 2;
    static constexpr int REACHED_MIN_TRAINS = 3;
    static constexpr int JOINED_CORPORATION = 4;
    static constexpr int BOUGHT_GOLD = 10000;
};

} // namespace vestrel

using vestrel::ReferralBonusTypes;
