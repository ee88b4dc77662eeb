#include "screens/train/TrainDiscounts.h"

#include "enums/vestrel/EventType.h"
#include "enums/vestrel/PersonalityTypes.h"
#include "manager/association/PersonalityManager.h"
#include "manager/core/Core.h"
#include "manager/event/EventData.h"
#include "manager/event/EventManager.h"

namespace TrainDiscounts {
namespace {

std::optional<int> ofWorkers(int type) {
    const int percent = core()->personalityManager()->getPersonalityEffectByType(type);
    return percent == PersonalityManager::NO_EFFECT ? std::nullopt : std::optional(percent);
}

std::optional<int> ofEvent(int type) {
    const auto event = core()->eventManager()->getEventDataByType(type);
    return event ? std::optional(event->getEffect()) : std::nullopt;
}

} // namespace

std::optional<int> upgrades() {
    return ofWorkers(PersonalityTypes::CHEAPER_UPGRADE);
}

std::optional<int> service() {
    const std::optional<int> percent = ofWorkers(PersonalityTypes::CHEAPER_MAINTENANCE);
    return percent ? percent : ofEvent(EventType::CHEAP_REPAIR);
}

std::optional<int> engines() {
    return ofEvent(EventType::CHEAP_TRAINS);
}

} // namespace TrainDiscounts
