/*
 * Counts itself as one user of the shared accelerometer from construction until dispose, or holds
 * nothing on a device without one.
 */
#include "mobile/AccelerationManager.h"

AccelerationManager::AccelerationManager() {
    if (!SensorService::instance()->hasAccelerometer)
        return;
    mSensors = SensorService::instance();
    ++mSensors->accelerometerUsers;
}

void AccelerationManager::dispose() {
    // The reference is emptied before the count drops, so a second dispose cannot lower it again.
    if (const Ref<SensorService> sensors = std::exchange(mSensors, nullptr))
        --sensors->accelerometerUsers;
    RootObject::dispose();
}
