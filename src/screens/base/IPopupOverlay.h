#pragma once

/// Marks a screen that leaves the map visible around it, in portrait too.
class IPopupOverlay {
protected:
    ~IPopupOverlay() = default;
};
