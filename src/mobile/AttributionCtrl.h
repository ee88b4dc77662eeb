#pragma once

#include "system/basic/BasicSingleton.h"

/// Starts the service that learns where an install came from. The game reports nothing to it.
class AttributionCtrl final : public BasicSingleton {
public:
    static Ref<AttributionCtrl> getInstance();
    void init(const std::string& appToken);
};
