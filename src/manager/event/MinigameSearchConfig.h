#pragma once

/// What tells the search games apart.
struct MinigameSearchConfig final {
    /// Positions in the "Effects" of a search event.
    static constexpr int EVENT_EFFECTS_TYPE = 0;
    static constexpr int EVENT_EFFECTS_PRICE_CATEGORY = 1;

    static constexpr int MINIGAME_TYPE_CHRISTMAS = 0;
    static constexpr int MINIGAME_TYPE_EASTER = 1;
    static constexpr int MINIGAME_TYPE_HALLOWEEN = 2;
    static constexpr int MINIGAME_TYPE_SUMMER = 3;
};
