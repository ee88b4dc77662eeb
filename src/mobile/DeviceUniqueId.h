#pragma once

#include "system/basic/BasicSingleton.h"

/// The id by which the lobby and the store know this device.
class DeviceUniqueId final : public BasicSingleton {
public:
    static Ref<DeviceUniqueId> getInstance();
    /// A desktop has no id of its own, so one is made on first use and stored.
    std::string deviceUniqueId() const;
};
