#pragma once

#include "screens/base/AbstractTab.h"

/// The starter package, once for a young railway: for gold, or free for some players.
class TabMTXStarterPackage final : public AbstractTab {
public:
    explicit TabMTXStarterPackage(const Ref<Screen>& container);

    /// Whether the package can be had: not bought yet, and within the prestige limit.
    static bool isOffered(bool hasBought, int prestige, int prestigeLimit);

    void updateScreen(const GameModel& model = {}) override;
    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;
    void onStarterPack(const DataObject& answer);
    int prestigeLimit() const;
    void buy();
    void onBought(const DataObject& answer);

    bool mFree = false;
    Value mLevels;
};
