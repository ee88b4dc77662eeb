#pragma once

#include "platform/display/DisplayContainer.h"

/// The layer on which map objects show their names.
class Region2DUI final : public DisplayContainer {
public:
    Region2DUI() { setTouchable(false); }

    Ref<DisplayContainer> getNameLayer() { return this; }
};
