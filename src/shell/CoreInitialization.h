#pragma once

#include "system/basic/RootObject.h"

/// Starts the managers of a game in their order. The first ones start at once, the others as the profile arrives, the
/// HUD loads and the first events come in.
class CoreInitialization final : public RootObject {
public:
    /// `onReady` runs once the HUD has loaded, just before the core counts as initialised.
    explicit CoreInitialization(const Callback<>& onReady) : mOnReady(onReady) {}

    /// `onFirstBatch` runs before this returns, and so before any answer.
    void start(const Callback<>& onFirstBatch);

private:
    void startMapServices();
    void startProperties();
    void startPlayerServices();
    void onPropertyManagerCreated();
    void onProfileManagerCreated();
    void onCorporationManagerCreated();
    void onAccountManagerCreated();
    /// The HUD and the map after it name the world and its towns, so they wait for the server values too.
    void showHudWhenReady();
    void onGameOverlayComplete();
    void onEventManagerInitialized();

    Callback<> mOnReady;
    bool mHasServerValues = false;
};
