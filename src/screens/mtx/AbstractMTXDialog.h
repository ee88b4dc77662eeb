#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// What a caller tells the gold dialog. Each action reads only its own fields.
struct MTXData {
    /// The price in gold, for the actions that the caller prices. A coupon makes the price 0, and an avatar item's
    /// question then names this as the gold that the coupon saves.
    int mtx = 0;
    /// The money that a licence or a service costs beside the gold.
    double costs = 0;
    /// The money that a new track costs beside the gold; none for a track already under way.
    double money = 0;
    /// Of trains.
    int count = 0;
    double boost = 0;
    /// Of the skin.
    std::string name;
    std::string trainName;
    /// The whole text of the bonus engine offer.
    std::string msg;
};

/// Base of the dialogs that confirm a gold spend: it compares the price with the player's gold.
class AbstractMTXDialog : public Screen, public IPopupOverlay {
public:
    void dispose() override;

protected:
    AbstractMTXDialog(int mtxID, const Callback<int>& okCB, const Callback<>& noCB);

    /// Runs the action when the gold suffices, and else closes the dialog and offers the shop in its place.
    /// `disposeCB` closes the dialog either way.
    virtual void handleMTX(const Callback<>& disposeCB);
    /// Calls the success callback with the price, and the failure callback when that throws.
    void runAction();

    int mMtxID;
    int mMTXCosts = 0;

private:
    Callback<int> mOkCB;
    Callback<> mNoCB;
    /// The caller, which may have no other holder while the player decides.
    Ref<Object> mCaller;
};
