/*
 * Numbers the discounted actions from 0 to 20 as plain `int` constants, with one count set among
 * them.
 */
#pragma once

namespace vestrel {

/// The gold actions that a timed event can make cheaper.
struct EventEffects final {
    static constexpr int MaxSpeed = 0;
    static constexpr int CapacityFactor = 1;
    static constexpr int BuildingFinish = 2;
    static constexpr int BuildingTwoSimutaneously = 3;
    static constexpr int LicenceFake = 4;
    static constexpr int Lottery = 5;
    static constexpr int RailFinish = 6;
    static constexpr int StarterPack = 7;
    static constexpr int TrainBoost = 8;
    static constexpr int TrainBuyNext = 9;
    static constexpr int TrainMaintenanceAll = 10;
    static constexpr int TrainMechanic = 11;
    static constexpr int TrainCancelWait = 12;
    static constexpr int CheapTrainSkin = 13;
    static constexpr int CheapResearcher = 14;
    static constexpr int TenderingAccept = 15;
    static constexpr int PersonalitySlot = 16;
    static constexpr int CheapCharacterItem = 17;
    static constexpr int CheapPlusAccount = 18;
    static constexpr int LotteryThree = 19;
    // Has the same value as `CheapCharacterItem`, so the two cannot both be labels of one
    // `switch`. Effects go on past it to 20, so it does not bound their numbers.
    static constexpr int NUM_MTX_FEATURES = 17; ///< A count, not an effect.
    // Takes 20, the number after `LotteryThree`; the count in between does not use one up.
    static constexpr int ChangeName = 20;
};

} // namespace vestrel

using vestrel::EventEffects;
