#pragma once

namespace vestrel {

/// A player's title in an association.
struct CorporationTitles final {
    static constexpr int LEADER = 0;
    static constexpr int DEPUTY = 1;
    static constexpr int MEMBER = 2;
    static constexpr int APPLICANT = 3;
    static constexpr int NOT = 4; ///< Not a member.
};

} // namespace vestrel

using vestrel::CorporationTitles;
