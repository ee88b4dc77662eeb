#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// Offers the two bonus engines of an era: the one that the player was looking at, or both for less.
class BonusTrainBuyPopup final : public Screen, public IPopupOverlay {
public:
    /// `era` is an index. The callback runs once the player has confirmed, before the purchase is sent.
    BonusTrainBuyPopup(int skin, int era, const Callback<>& cb = {}, bool useBackButton = true);

    /// In gold.
    static int priceOfOne();
    static int priceOfBoth();
    /// The gold dialog for a single bonus engine.
    static void confirmOne(int engineID, const Callback<int>& onConfirmed);

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;
    void showOffers();
    void showEngines();
    void confirmBoth();
    void buy(const std::vector<int>& engines, int gold);

    int mSelectedID;
    /// The goods engine and the passenger engine.
    int mFirstID;
    int mSecondID;
    Callback<> mCB;
};
