#pragma once

#include "region/MapController.h"

/// Runs the game's map, with its water, fog and smoke.
class GameMapController final : public MapController {
public:
    /// Makes the `Region2D` and registers it in `Core`; from there the map starts itself.
    void createMap();

    /// Screens that cover the whole map hide it while they are open.
    void showMap(bool show = true);
    /// Stops the map's frames while the application is in the background.
    void setActive(bool active);
    /// Reads the water and smoke options again.
    void updateMapOptions();

private:
    void onMapCreated(const Ref<AbstractRegion>& region);
    void applyWaterOption() const;
    bool allowsPinch() const override;
    void onPre3DDrawFrame() override;
    void onDrawFrame() override;
    void onPost3DDrawFrame() override;

    bool mUseHardwareWater = false;
    bool mUseParticles = false;
    bool mMapShown = true;
};
