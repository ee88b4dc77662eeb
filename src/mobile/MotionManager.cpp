/*
 * Keeps the latest angles from the sensor service, also while disabled, and on iOS turns them to
 * match the screen's orientation; elsewhere they stay as reported.
 */
#include "mobile/MotionManager.h"

#include "utils/Utils.h"

MotionManager::MotionManager() {
    registerEventListener(SensorService::instance(), SensorService::EULER_UPDATE,
                          {this, &MotionManager::onEulerUpdate});
}

void MotionManager::onEulerUpdate(Event& event) {
    const SensorVector angles = *event.getParam().unbox<SensorVector>();
    mMotion = Utils::isIOS() ? remap(angles, SensorService::instance()->screenOrientation) : angles;
}

// The first angle never changes. From {1, 2, 3}, turned right gives {1, -3, -2}, upside down {1,
// -2, -3} and turned left {1, 3, 2}.
SensorVector MotionManager::remap(SensorVector angles, ScreenOrientation orientation) {
    const auto [a, b, c] = angles;
    switch (orientation) {
    case ScreenOrientation::ROTATED_RIGHT:
        return {a, -c, -b};
    case ScreenOrientation::UPSIDE_DOWN:
        return {a, -b, -c};
    case ScreenOrientation::ROTATED_LEFT:
        return {a, c, b};
    case ScreenOrientation::DEFAULT:
        break;
    }
    return angles;
}
