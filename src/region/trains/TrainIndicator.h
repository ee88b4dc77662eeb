#pragma once

#include "system/UI/fxUI/FXGroup.h"

class FXPieChart;
class MapObject;
class Train;

/// The flag over the station where a train loads, stands idle or is blocked after the museum.
class TrainIndicator final : public FXGroup {
public:
    enum Mode { NO_INDICATOR, MUSEUM_INDICATOR, IDLE_INDICATOR, LOADING_INDICATOR };

    explicit TrainIndicator(const Ref<Train>& train);
    void dispose() override;

    static Mode modeOf(const Train& train);
    /// Puts a flag's skin on `flag`, showing the train's icon, and gives `flag` the skin's size; returns the skin's
    /// countdown pie, or null.
    static Ref<FXPieChart> dress(FXGroup& flag, const Ref<FXElement>& skin, const std::string& trainIcon);
    /// Takes the train's present mode. The countdown starts anew only with another mode or location.
    void updateIndicatorMode(const Ref<MapObject>& location);
    /// One frame. A countdown that ends has the train reload, and a loading flag is then disposed.
    void countDown();

    /// In seconds.
    int remainingWait() const;
    Mode indicatorType() const { return mMode; }
    /// Null for a location that is not on the map.
    const Ref<MapObject>& getMapObject() const { return mMapObject; }
    /// Null once the flag is disposed.
    Ref<Train> getTrain() const;

private:
    void showMode(Mode mode);
    /// The pie shows what remains.
    void setWait(double remaining, double duration);

    Weak<Train> mTrain;
    Ref<MapObject> mMapObject;
    Ref<FXElement> mSkin;
    Ref<FXPieChart> mProgress;
    Mode mMode = NO_INDICATOR;
    /// In seconds, from `mWaitStart` on.
    double mTimeToWait = 0;
    double mWaitStart = 0;
};
