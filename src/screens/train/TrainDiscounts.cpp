/*
 * Looks up which percentage applies now to upgrades, servicing and engines, from the workers'
 * effects and the running events. Nothing is cached, so a caller must ask again to notice an event
 * that has begun or ended.
 */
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
    // Turns the manager's marker for no effect into an empty result, which
    // EngineView::showDiscount answers by hiding the badge.
    return percent == PersonalityManager::NO_EFFECT ? std::nullopt : std::optional(percent);
}

std::optional<int> ofEvent(int type) {
    // An announced event lowers no price yet, so it shows no discount either.
    for (const Ref<EventDataEvent>& event : core()->eventManager()->getEvents()) {
        // The first running event of the type decides; effects of several are not added up.
        if (event->getType() == type && event->isRunning())
            return event->getEffect();
    }
    return std::nullopt;
}

} // namespace

std::optional<int> upgrades() {
    return ofWorkers(PersonalityTypes::CHEAPER_UPGRADE);
}

std::optional<int> service() {
    const std::optional<int> percent = ofWorkers(PersonalityTypes::CHEAPER_MAINTENANCE);
    // The two do not add up: with 10 percent from workers and 25 from an event, the result is 10.
    return percent ? percent : ofEvent(EventType::CHEAP_REPAIR);
}

std::optional<int> engines() {
    return ofEvent(EventType::CHEAP_TRAINS);
}

} // namespace TrainDiscounts
