#pragma once

/// The filter of the zoomed-out map as the map drives it. Its screen comes from the HUD
/// (`IGameHud::openMinimapFilter`).
class IMinimapFilter {
public:
    /// The good whose factories show; 0 for none.
    virtual int getFilterResource() const = 0;
    virtual void setActiveButton(int good) = 0;
    virtual void setRailSwitcherState(bool state) = 0;
    virtual void setCitySwitcherState(bool state) = 0;
    virtual void setTrackSwitcherAvailability(bool enable) = 0;
    virtual void setCitySwitcherAvailability(bool enable) = 0;

protected:
    ~IMinimapFilter() = default;
};
