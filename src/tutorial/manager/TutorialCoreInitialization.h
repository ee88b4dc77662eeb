#pragma once

#include "system/basic/RootObject.h"

class RegionTutorial;

/// The tutorial's start, in order: the controllers, the HUD, the account and models, the fonts and the map. It calls
/// back once the map, its places and its tracks are built, and then disposes itself.
class TutorialCoreInitialization final : public RootObject {
public:
    explicit TutorialCoreInitialization(const Callback<>& onComplete);

    void dispose() override;

private:
    void onCreate() override;
    void registerControllers();
    void addHud();
    void onHudLoaded();
    void buildWorld();
    void onRegionCreated(const Ref<RegionTutorial>& region);
    void onRegionComplete();
    void complete();

    Callback<> mOnComplete;
};
