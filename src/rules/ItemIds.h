#pragma once

/// Arithmetic on the six-digit ids of engines, skins and upgrades, which read T E NN XX: type, era digit, number of the
/// engine in its era, and number of the skin or upgrade. The era digit is the era's index plus 1; every era here is an
/// index, except in `create`.
class ItemIds {
public:
    static constexpr int ITEM_TYPE_TRAIN = 1;
    static constexpr int ITEM_TYPE_TECH = 2;
    static constexpr int ITEM_TYPE_BONUS = 3;
    static constexpr int ITEM_TYPE_PERSONTRANSPORT_TECH = 5;

    /// The engine that every player starts with. It needs no research.
    static constexpr int FIRST_TRAIN = 110100;

    struct Fields {
        int type = 0;
        int era = 0;
        int train = 0;
        int tech = 0;

        bool operator==(const Fields&) const = default;
    };

    static constexpr int getType(int id) { return id / TYPE_UNIT % 10; }
    static constexpr int getEra(int id) { return id / ERA_UNIT % 10 - 1; }
    static constexpr int getTrain(int id) { return id / TRAIN_UNIT % 100; }
    static constexpr int getTech(int id) { return id % TRAIN_UNIT; }
    static constexpr Fields split(int id) { return {getType(id), getEra(id), getTrain(id), getTech(id)}; }

    static constexpr int create(int type, int eraDigit, int train, int tech = 0) {
        return type * TYPE_UNIT + eraDigit * ERA_UNIT + train * TRAIN_UNIT + tech;
    }

    static constexpr int getTrainByUpgrade(int id) { return create(ITEM_TYPE_TRAIN, getEra(id) + 1, getTrain(id)); }
    static constexpr int getTrainIdBySkinID(int skinId) { return skinId - getTech(skinId); }
    /// The upgrade that lets the engines of `era` carry the goods of the next one.
    static constexpr int getCouplingID(int era) { return create(ITEM_TYPE_TECH, era + 1, 0, 1); }

    static constexpr int getBonusTrainID(int era, bool isPassenger) {
        return create(ITEM_TYPE_BONUS, era + 1, isPassenger ? PASSENGER_BONUS_TRAIN : GOODS_BONUS_TRAIN);
    }

    static constexpr bool isCouplingUpgrade(int id) { return getTrain(id) == 0; }
    static constexpr bool isBonusTrain(int id) { return getType(id) == ITEM_TYPE_BONUS; }

    /// By the id alone. The passenger engines that players research (115100 and so on) have the ids of goods engines:
    /// only "isPassengerTrain" of the engine table tells those.
    static constexpr bool isPersonTrain(int id) {
        return getType(id) == ITEM_TYPE_PERSON_TRAIN || (isBonusTrain(id) && getTrain(id) == PASSENGER_BONUS_TRAIN);
    }

    static constexpr bool isTechForTrain(int trainId, int techId) {
        const int techType = isPersonTrain(trainId) ? ITEM_TYPE_PERSONTRANSPORT_TECH : ITEM_TYPE_TECH;
        return !isBonusTrain(trainId) && getType(techId) == techType && getEra(trainId) == getEra(techId) &&
               getTrain(trainId) == getTrain(techId);
    }

    /// Stricter than `isTechForTrain`: no skins, and only the upgrades numbered up to 9.
    static constexpr bool isUpgradeOfEngine(int trainId, int upgradeId) {
        return upgradeId - TYPE_UNIT - upgradeId % 10 == trainId;
    }

private:
    static constexpr int ITEM_TYPE_PERSON_TRAIN = 4;
    static constexpr int GOODS_BONUS_TRAIN = 1;
    static constexpr int PASSENGER_BONUS_TRAIN = 2;

    static constexpr int TYPE_UNIT = 100000;
    static constexpr int ERA_UNIT = 10000;
    static constexpr int TRAIN_UNIT = 100;
};
