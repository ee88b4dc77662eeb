#pragma once

#include "platform/services/SensorService.h"
#include "system/basic/RootObject.h"

/// Holds the accelerometer open. Its readings are not evaluated, so the acceleration stays zero.
class AccelerationManager final : public RootObject {
public:
    AccelerationManager();
    SensorVector getAcceleration() const { return {}; }
    void dispose() override;

private:
    Ref<SensorService> mSensors;
};
