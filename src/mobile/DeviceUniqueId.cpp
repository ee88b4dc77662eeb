/*
 * Hands out a device id that is created once and then read from the local store "device".
 */
#include "mobile/DeviceUniqueId.h"

#include "base/GUIDUtil.h"
#include "base/Teardown.h"
#include "platform/io/LocalStore.h"

Ref<DeviceUniqueId> DeviceUniqueId::getInstance() {
    return Singleton<DeviceUniqueId>::instance();
}

std::string DeviceUniqueId::deviceUniqueId() const {
    const Ref<LocalStore> device = LocalStore::open("device");
    // Only a missing id is created; without this check each call would give the device a new
    // identity.
    if (!device->get("id"))
        device->set("id", GUIDUtil::create());
    return device->get("id").toString();
}
