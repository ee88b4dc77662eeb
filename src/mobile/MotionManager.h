#pragma once

#include "platform/services/SensorService.h"
#include "system/basic/RootObject.h"

/// Follows how the device is held, for the parallax of place names and clouds.
class MotionManager final : public RootObject {
public:
    MotionManager();

    bool enable() const { return mEnable; }
    void setEnable(bool enable) { mEnable = enable; }
    /// Zero unless enabled.
    SensorVector getMotion() const { return mEnable ? mMotion : SensorVector{}; }

    /// iOS reports the angles as for an upright screen, however it is turned.
    static SensorVector remap(SensorVector angles, ScreenOrientation orientation);

private:
    void onEulerUpdate(Event& event);

    bool mEnable = false;
    SensorVector mMotion;
};
