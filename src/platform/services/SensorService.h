#pragma once

#include "platform/loop/EventDispatcher.h"

struct SensorVector {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const SensorVector&) const = default;
};

enum class ScreenOrientation { DEFAULT, ROTATED_RIGHT, UPSIDE_DOWN, ROTATED_LEFT };

/// The device's accelerometer and motion sensor. A desktop has neither, so nothing is reported unless a test does it.
class SensorService final : public EventDispatcher {
public:
    /// The parameter is a boxed `SensorVector` of Euler angles.
    static constexpr const char* EULER_UPDATE = "eulerUpdate";

    static Ref<SensorService> instance();

    bool hasAccelerometer = false;
    ScreenOrientation screenOrientation = ScreenOrientation::DEFAULT;
    int accelerometerUsers = 0;
};
