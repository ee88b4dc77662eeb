/*
 * Numbers the timed events between 8 and 23, with gaps, so a value in that range need not be a
 * member.
 */
#pragma once

namespace vestrel {

/// The kinds of timed events.
struct EventType final {
    static constexpr int CHEAP_REPAIR = 8;
    static constexpr int CHEAP_TRAINS = 9;
    static constexpr int MAINTENANCE = 12;
    static constexpr int STRIKE = 13;
    static constexpr int STORM = 14;
    // "No event" is 17, not 0; a zeroed variable matches no member.
    static constexpr int NO_EVENT = 17;
    static constexpr int MTX_SHOP_DISCOUNT = 19;
    static constexpr int CHEAP_MTX_PAYMENT = 20;
    static constexpr int OVERTIME = 21;
    static constexpr int MINIGAME_SEARCH = 22;
    static constexpr int ADVENT_CALENDAR = 23;
};

} // namespace vestrel

using vestrel::EventType;
