/*
 * Answers questions about an item id by joining the arithmetic of `ItemIds` with the constant
 * tables and the player's research, both read through `core()` except where the caller passes the
 * properties.
 */
#include "manager/train/ItemIDUtil.h"

#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/TechManager.h"

Value ItemIDUtil::getConstData(const IPropertyManager& properties, int id) {
    switch (getType(id)) {
    case ITEM_TYPE_TRAIN:
    case ITEM_TYPE_BONUS:
        // The id may be a skin's, so it is mapped to its engine, whose id is the key of the row.
        return properties.Get("const_trains")[getTrainIdBySkinID(id)];
    case ITEM_TYPE_TECH:
    case ITEM_TYPE_PERSONTRANSPORT_TECH:
        return properties.Get("const_train_upgrades")[id];
    default:
        return {};
    }
}

Value ItemIDUtil::getConstData(int id) {
    return getConstData(*core()->propertyManager(), id);
}

bool ItemIDUtil::isCouplingForEraResearched(int era) {
    return core()->techManager()->isTechnologyResearched(getCouplingID(era));
}

int ItemIDUtil::getTransportableEra(int id) {
    const int era = getEra(id);
    // An era 2 engine pulls era 3 goods once the era 2 coupling is researched.
    return isCouplingForEraResearched(era) ? era + 1 : era;
}

bool ItemIDUtil::isFirstTrainOfAvailableEra(int id) {
    return getEra(id) <= core()->gameManager()->getEra() && core()->techManager()->isFirstTrainOfAvailableEra(id);
}
