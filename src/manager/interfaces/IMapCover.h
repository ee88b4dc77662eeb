#pragma once

#include "base/Callback.h"

/// How the game's main hands the screens the switch of the map, which a screen that covers it whole turns off: the
/// screens' side (`Screen::setMapSwitch`) is registered by the start-up. Without it, the switch goes nowhere.
class IMapCover {
public:
    /// An empty switch leaves the map alone.
    virtual void setMapSwitch(const Callback<bool>& showMap) = 0;

    /// Until the next `tearDown`.
    static void install(IMapCover& cover);

protected:
    ~IMapCover() = default;
};

/// The registered side of the screens, or a stand-in that keeps nothing.
IMapCover& mapCover();
