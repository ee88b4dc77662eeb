#pragma once

#include "system/UI/fxUI/FXGroup.h"

class FXPieChart;
class MapObject;
class TutorialTrain;

/// The flag of a tutorial train without a schedule, in the stack at the home town on the map's icon layer. A tap on
/// it opens the train's details; the train's first schedule takes it away.
class TutorialTrainIndicator final : public FXGroup {
public:
    static constexpr unsigned MUSEUM_INDICATOR = 1;
    static constexpr unsigned IDLE_INDICATOR = 2;
    static constexpr unsigned LOADING_INDICATOR = 3;
    /// The template of the flag, which is also the name of the button that the lessons wait for.
    static constexpr std::string_view SKIN = "tUITrainFlagSleeping";

    /// Stands at the home town, wherever the train is: the location is not used.
    TutorialTrainIndicator(const Ref<TutorialTrain>& train, const std::string& location);
    void dispose() override;

    /// The pie counts down from `duration` as `progress` grows.
    void setWait(double progress, double duration);
    bool isTrainWaiting() const { return mWaiting; }
    unsigned indicatorType() const { return mMode; }
    /// Null once disposed.
    Ref<TutorialTrain> getTrain() const;
    const Ref<MapObject>& getMapObject() const { return mMapObject; }
    /// Takes the flag off the icon layer, which disposes it.
    void disabledIndicator();

private:
    void onCreate() override;

    Weak<TutorialTrain> mTrain;
    Ref<MapObject> mMapObject;
    Ref<FXElement> mSkin;
    Ref<FXPieChart> mProgress;
    bool mWaiting = false;
    unsigned mMode = IDLE_INDICATOR;
};
