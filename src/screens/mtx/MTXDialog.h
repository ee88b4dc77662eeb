#pragma once

#include "manager/profile/MtxActionManager.h"
#include "screens/mtx/AbstractMTXDialog.h"

class FXText;

/// The one dialog that confirms whatever costs gold. The caller makes the server call and reports the spend.
///
///     MTXDialog::showMTXPopup(MtxActions::TRAIN_BOOST, {this, &TrainRow::boost}, {}, {.mtx = price, .boost = gain});
class MTXDialog final : public AbstractMTXDialog {
public:
    /// `successCB` gets the confirmed price; `failCB` runs only when that throws. With `coupon` the price is 0.
    /// `isEventMtx` prices the actions 0, 1 and 10 as actions, not as accounts. An open dialog only comes to the front.
    static void showMTXPopup(int id, const Callback<int>& successCB = {}, const Callback<>& failCB = {},
                             const MTXData& data = {}, bool coupon = false, bool isEventMtx = false);
    /// Hosts the next dialog in place of the UI's root.
    static void setPopupContainer(const Ref<FXElement>& container);

    MTXDialog(int id, const Callback<int>& successCB, const Callback<>& failCB, MTXData data, bool coupon,
              bool isEventMtx);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void fitPanelToQuestion(const FXText& question);
    int price() const;
    std::string description() const;

    MTXData mData;
    bool mCoupon;
    bool mIsEventMtx;
};
