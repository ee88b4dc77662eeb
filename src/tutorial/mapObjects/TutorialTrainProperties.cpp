/*
 * Holds the planned stops with their places and passes their plain rows on to the game's train
 * properties. The owner supplies those properties with the tutorial's tables.
 */
#include "tutorial/mapObjects/TutorialTrainProperties.h"

#include "manager/properties/IPropertyManager.h"
#include "region/objects/MapObject.h"
#include "region/trains/TrainProperties.h"
#include "tutorial/manager/TutorialCore.h"

namespace {

class TutorialTrains final : public ITrainPropertiesOwner {
public:
    Ref<IPropertyManager> tables() const override {
        // Looked up on each call, so the shared constant below holds no state and gives null while
        // there is no core.
        const Ref<TutorialCore> core = TutorialCore::existing();
        return core ? core->propertyManager() : nullptr;
    }

    std::optional<Number> numberOf(const std::string& /*trainID*/, bool /*sameSideOfMuseum*/) const override {
        return std::nullopt;
    }
};

const TutorialTrains TUTORIAL_TRAINS{};

} // namespace

std::string TutorialStop::location() const {
    // The place itself wins; the stored GUID serves only a stop without one.
    return mapObject ? mapObject->getID() : targetPosition;
}

const ITrainPropertiesOwner& TutorialTrainProperties::owner() {
    return TUTORIAL_TRAINS;
}

TutorialTrainProperties::TutorialTrainProperties(Ref<TrainProperties> properties)
    : mProperties(std::move(properties)) {}

void TutorialTrainProperties::setSchedule(TutorialSchedule schedule) {
    mSchedule = std::move(schedule);
    // Building the rows from the stops copies just their ScheduleRow part, so place, amount and
    // last good stay here. It reads the member because the parameter has been moved from.
    if (mProperties)
        mProperties->setSchedule(ScheduleRows(mSchedule.begin(), mSchedule.end()));
}

void TutorialTrainProperties::dispose() {
    mSchedule.clear();
    mProperties = nullptr;
    RootObject::dispose();
}
