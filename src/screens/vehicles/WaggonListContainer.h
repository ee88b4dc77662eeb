#pragma once

#include "screens/vehicles/WaggonRowView.h"

class FXScreen;
class ValueControl;

/// The waggon depot's row of one good: how many waggons the player owns and how many stand free, and a stepper with
/// which to buy more or sell free ones. While its stepper is off 0 the row asks its page to lock the other rows.
class WaggonListContainer final : public WaggonRowView {
public:
    /// {target: the row, status}: `STATUS_PENDING` when the stepper has moved, `STATUS_AT_REST` when it is back at 0.
    static constexpr const char* STATUS_EVENT = "STATUS_EVENT";
    static constexpr int STATUS_PENDING = -1;
    static constexpr int STATUS_AT_REST = 1;
    /// {type: -1}: the bank cannot take the proceeds of the pending sale, which is not offered.
    static constexpr const char* DO_NOT_SELL = "DO_NOT_SELL";
    /// {type: 1}: the player cannot pay for the pending purchase.
    static constexpr const char* DO_NOT_BUY = "DO_NOT_BUY";
    /// After each change of the stepper that is neither of the two.
    static constexpr const char* COULD_SELL = "COULD_SELL";
    static constexpr const char* COULD_BUY = "COULD_BUY";

    WaggonListContainer(const FXScreen& host, int typeID, int amount = 0, int idleWagons = 0);
    ~WaggonListContainer() override;

    /// Drops the pending change and shows the counts.
    void updateView();
    /// Locks the row while another one has a pending change, or unlocks it.
    void statusHandle(bool enable);

    int amount() const { return mAmount; }
    void setAmount(int amount) { mAmount = amount; }
    int idleWagons() const { return mIdleWagons; }
    void setIdleWagons(int idleWagons) { mIdleWagons = idleWagons; }
    /// The money of the pending change: a cost above 0, proceeds below.
    int price() const { return mPrice; }
    int waggonPrice() const { return mWaggonPrice; }

    void dispose() override;

private:
    void onStepperChange();
    void updatePrice(bool isStepperChange);
    void updateControlStatus();
    bool isTooDear() const;
    bool isTooRich() const;
    bool mayConfirm() const;
    void dispatchStatus(int status);
    void onConfirm();
    void onTradeFailed();
    static bool maySell();

    int mAmount;
    int mIdleWagons;
    int mBuyNum = 0;
    int mPrice = 0;
    int mWaggonPrice;
    Ref<ValueControl> mVC;
};
