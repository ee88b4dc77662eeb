#pragma once

#include "manager/lottery/LotteryPrizeData.h"
#include "system/UI/fxUI/FXElement.h"

class FXLibrary;

/// One row of the prize list: the prize, from which lottery level it can be won, and how many of such a voucher the
/// player holds, with a button to where it is used. It draws plain values; its screen handles the button.
class LotteryPrizeContainer final : public FXElement {
public:
    struct Facts {
        LotteryPrizeData::Row row;
        /// Vouchers of this kind the player holds; 0 for prizes that are not vouchers.
        int held = 0;
        /// Whether there is somewhere to go with them.
        bool mayUse = false;
        int lotteryLevel = 0;
    };

    LotteryPrizeContainer(const Ref<FXLibrary>& library, Facts facts);

    /// The kind of prize, as its icon tells.
    const std::string& prize() const { return mPrize; }

protected:
    void onCreate() override;

private:
    Facts mFacts;
    std::string mPrize;
};
