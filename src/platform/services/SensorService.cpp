/*
 * Gives access to the one shared sensor service.
 */
#include "platform/services/SensorService.h"

#include "base/Teardown.h"

Ref<SensorService> SensorService::instance() {
    return Singleton<SensorService>::instance();
}
