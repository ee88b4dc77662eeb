#pragma once

#include "screens/mtx/AbstractMTXDialog.h"

class CountDown;
class Train;

/// What a speed-up is for.
struct ExpansionData {
    /// The dialog closes when this train leaves by itself.
    Ref<Train> train = {};
    /// The seconds that are left; 0 shows none.
    int countdown = 0;
};

/// Confirms spending gold against a clock: `MtxActions::TRAIN_CANCEL_WAIT`, `RAIL_FINISH` or `TENDERING_ACCEPT`.
class ConfirmationExpansionDialog final : public AbstractMTXDialog {
public:
    /// `successCB` gets the price. With `cancelCB`, the player may also call the whole thing off. An open dialog only
    /// comes to the front.
    static void showConfirmationExpansion(int actionId, const Callback<int>& successCB = {},
                                          const Callback<>& cancelCB = {}, const Callback<>& failCB = {},
                                          const ExpansionData& data = {}, bool coupon = false, bool isEventMtx = false);

    ConfirmationExpansionDialog(int actionId, const Callback<int>& successCB, const Callback<>& cancelCB,
                                const Callback<>& failCB, const ExpansionData& data, bool coupon, bool isEventMtx);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onRequestAndLoadComplete(const DataObject& answer) override;
    void onLoadComplete() override;
    void showOffer();
    void pay();
    void askToCancel();
    void cancel();

    static inline Weak<ConfirmationExpansionDialog> sInstance;

    Callback<int> mSuccessCB;
    Callback<> mCancelCB;
    Callback<> mFailCB;
    int mSecondsLeft;
    bool mCoupon;
    bool mIsEventMtx;
    int mServerPrice = 0;
    Ref<CountDown> mCountDown;
};
