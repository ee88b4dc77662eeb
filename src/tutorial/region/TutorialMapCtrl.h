#pragma once

#include "region/MapController.h"

class HardwareWater;
class RegionTutorial;

/// Runs the tutorial's map: the game's camera and input on the tutorial's view, with no pinch, every release a tap,
/// and a scroll lock that the lessons set to keep the map still.
class TutorialMapCtrl final : public MapController {
public:
    /// `water`, drawn under the map, may be null.
    explicit TutorialMapCtrl(Ref<HardwareWater> water);

    /// Makes the view on a layer drawn before the 3D view and hands it over once it is on the stage.
    void createMap(std::function<Ref<RegionTutorial>()> factory, const Callback<const Ref<RegionTutorial>&>& onCreated);
    Ref<RegionTutorial> region() const;

    /// No dragging and no zooming while set; a glide already under way runs out.
    void lockScroll() { mLockScroll = true; }
    void unlockScroll() { mLockScroll = false; }
    bool isScrollLocked() const { return mLockScroll; }
    /// Hides the map under screens that cover it; nothing without a view.
    void showMap(bool show = true);

    void dispose() override;

private:
    bool allowsDrag() const override { return !mLockScroll; }
    bool allowsPinch() const override { return false; }
    void onPre3DDrawFrame() override;
    void onDrawFrame() override;
    void onPost3DDrawFrame() override;
    /// The tutorial closes its map before the controller, which then does nothing.
    bool hasView() const;

    Ref<HardwareWater> mWater;
    bool mLockScroll = false;
};
