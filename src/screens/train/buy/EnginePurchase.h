#pragma once

/// Everything that decides whether, and with what, the shown engine can be bought. Eras are indexes.
struct EnginePurchase {
    /// What the buy button stands for.
    enum class Offer { BONUS_ENGINE, SKIN, FOR_MONEY, AHEAD_OF_RESEARCH };
    enum class Obstacle {
        NONE,
        BONUS_ENGINE_OWNED,
        BONUS_ENGINE_TOO_EARLY,
        RESEARCH,
        ENGINE_HOUSE_FULL,
        NO_FREE_SLOT,
        PASSENGER_LIMIT,
        MONEY,
    };

    int era = 0;
    int slots = 1;
    bool isPassengerTrain = false;
    bool isBonusTrain = false;
    /// The bonus engine, or else the skin.
    bool isOwned = true;
    bool isResearched = false;
    bool isPreviousResearched = false;

    int amount = 1;
    long long price = 0;

    int currentEra = 0;
    int money = 0;
    /// These three are negative when the player holds more than the station allows.
    int freeSlots = 0;
    int depotRoom = 0;
    int passengerRoom = 0;

    Offer offer() const;
    /// The first condition that is not met.
    Obstacle obstacle() const;
    /// The most that the stepper offers; at least 1.
    int amountLimit() const;
};
