/*
 * Answers questions about engines from the property tables and the id rules of ItemIds. The
 * overloads without a store or a skin list fetch the running game's own through core() and hand it
 * to the full versions, so each rule is written once. Figures that are shown as a word or a colour
 * go through threshold tables.
 */
#include "manager/train/TrainUtils.h"

#include "base/Numbers.h"
#include "enums/vestrel/UpgradeTypes.h"
#include "manager/core/Core.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/SkinController.h"
#include "rules/ItemIds.h"

#include <span>

namespace {

/// A name for the values from `lowest` up.
struct Grade {
    int lowest;
    std::string_view name;
};

// Rows must run from the highest bound down, since gradeOf takes the first one that fits: 12
// misses 16, reaches 10 and gives IDS_HIGH.
constexpr Grade ACCELERATION_GRADES[] = {
    {16, "IDS_VERY_HIGH"}, {10, "IDS_HIGH"}, {6, "IDS_MEDIUM"}, {2, "IDS_LOW"}, {0, "IDS_VERY_LOW"}};
constexpr Grade RELIABILITY_GRADES[] = {
    {70, "SpriteUIMeterStandardGreen"}, {50, "SpriteUIMeterStandardYellow"}, {0, "SpriteUIMeterStandardRed"}};

/// The last grade also takes everything below it.
std::string_view gradeOf(std::span<const Grade> grades, int value) {
    for (const Grade& grade : grades) {
        if (value >= grade.lowest)
            return grade.name;
    }
    return grades.back().name;
}

} // namespace

const std::map<int, std::string_view> TrainUtils::ICONS = {
    {UpgradeTypes::POWER, "Shapes/ShpPower"},
    {UpgradeTypes::SPEED, "Shapes/ShpSpeed"},
    {UpgradeTypes::RELIABILITY, "Shapes/ShpReliability"},
    {UpgradeTypes::ACCELERATION, "Shapes/ShpAccleleration"},
};

int TrainUtils::getTrainIdBySkinID(int skinId) {
    return ItemIds::getTrainIdBySkinID(skinId);
}

bool TrainUtils::isPersonTrain(int skinId) {
    constexpr int FIRST_BONUS_ID = 300000;
    constexpr int FIRST_PASSENGER_ID = 400000;
    constexpr int EVEN_ENGINE_STEP = 200;
    // Above 400000 every id counts, and from 300000 on only multiples of 200 do: 300400 passes,
    // 300500 does not.
    return skinId > FIRST_PASSENGER_ID || (skinId >= FIRST_BONUS_ID && skinId % EVEN_ENGINE_STEP == 0);
}

int TrainUtils::getTrainSellPrice(const IPropertyManager& properties, int trainId) {
    // The id may be that of a skin, so it is mapped to its engine before the row is looked up.
    const double price = properties.getProperty("const_trains", getTrainIdBySkinID(trainId))["price"].toDouble();
    return toInt32(price * properties.getConstProperty("train_system_sell_price_percent").toDouble());
}

int TrainUtils::getTrainSellPrice(int trainId) {
    return getTrainSellPrice(*core()->propertyManager(), trainId);
}

Value TrainUtils::getUpgradesByTrain(const IPropertyManager& properties, int trainId) {
    Value upgrades = Value::record();
    for (const auto& [id, row] : properties.getProperty("const_train_upgrades").members()) {
        // The key is turned into a number only for this test; the result keeps it as it stands in
        // the table.
        if (ItemIds::isUpgradeOfEngine(trainId, Value(id).toInt()))
            upgrades.set(id, row);
    }
    return upgrades;
}

Value TrainUtils::getUpgradesByTrain(int trainId) {
    return getUpgradesByTrain(*core()->propertyManager(), trainId);
}

int TrainUtils::getTrainIdByTechID(const IPropertyManager& properties, int techId) {
    for (const auto& [id, row] : properties.getProperty("const_trains").members()) {
        if (row["tech_id"].looseEquals(techId))
            return Value(id).toInt();
    }
    return -1;
}

int TrainUtils::getTrainIdByTechID(int techId) {
    return getTrainIdByTechID(*core()->propertyManager(), techId);
}

int TrainUtils::getServerSkinID(const std::vector<TrainSkin>& availableSkins, int trainId) {
    for (const TrainSkin& skin : availableSkins) {
        // Here trainId has to be the engine's own id, because it is compared with the engine that
        // each skin maps to and is not mapped itself.
        if (skin.adjustedPrice == 0 && getTrainIdBySkinID(skin.skinID) == trainId)
            return skin.skinID;
    }
    return trainId;
}

int TrainUtils::getServerSkinID(int trainId) {
    return getServerSkinID(core()->skinCtrl()->getAvailableTrainSkins(), trainId);
}

std::string_view TrainUtils::getAccelerationType(int acceleration) {
    return gradeOf(ACCELERATION_GRADES, acceleration);
}

std::string_view TrainUtils::getReliabilityColor(double reliability) {
    // Graded as a whole number: 70 is green, 69 still yellow and 49 red.
    return gradeOf(RELIABILITY_GRADES, toInt32(reliability));
}
