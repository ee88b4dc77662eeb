#pragma once

#include "region/trains/ScheduleRow.h"
#include "system/basic/RootObject.h"

class ITrainPropertiesOwner;
class MapObject;
class TrainProperties;

/// One stop of a tutorial train's schedule, as the schedule dialog makes it: the row of the game's schedules, whose
/// `targetPosition` is the stop's GUID, with the place itself and the dialog's last choice.
struct TutorialStop : ScheduleRow {
    /// The city or factory.
    Ref<MapObject> mapObject;
    /// Units of the last good chosen: positive to load, negative to unload.
    int amount = 0;
    /// The last good chosen.
    int lastID = 0;

    /// The GUID of the place.
    std::string location() const;
};

using TutorialSchedule = std::vector<TutorialStop>;

/// The tutorial train's own part of its properties: the stops as the schedule dialog plans them, with their places.
/// The rest is the game's `TrainProperties`, made with `owner()`: name, condition, figures and the goods of the
/// waggons, on the tutorial's tables, where no train is numbered among others. The game's properties keep the rows of
/// the stops as the train's schedule.
class TutorialTrainProperties final : public RootObject {
public:
    /// The tutorial's tables, and no numbers.
    static const ITrainPropertiesOwner& owner();

    explicit TutorialTrainProperties(Ref<TrainProperties> properties);

    /// At least two stops once planned; empty before.
    const TutorialSchedule& schedule() const { return mSchedule; }
    void setSchedule(TutorialSchedule schedule);

    void dispose() override;

private:
    Ref<TrainProperties> mProperties;
    TutorialSchedule mSchedule;
};
