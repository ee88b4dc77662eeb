#include "screens/train/TrainDiscounts.h"

#include "enums/vestrel/PersonalityTypes.h"
#include "manager/association/PersonalityManager.h"
#include "manager/core/Core.h"

namespace TrainDiscounts {
namespace {

std::optional<int> ofWorkers(int type) {
    const int percent = core()->personalityManager()->getPersonalityEffectByType(type);
    return percent == PersonalityManager::NO_EFFECT ? std::nullopt : std::optional(percent);
}

} // namespace

std::optional<int> upgrades() {
    return ofWorkers(PersonalityTypes::CHEAPER_UPGRADE);
}

std::optional<int> service() {
    // TODO(events): without workers, getEffect of getEventDataByType(EventType::CHEAP_REPAIR), whatever its status.
    return ofWorkers(PersonalityTypes::CHEAPER_MAINTENANCE);
}

} // namespace TrainDiscounts
