#pragma once

#include "system/UI/fxUI/FXScreen.h"

class MinigameSearchRedeemPrize;
class MinigameSearchRewardModel;

/// A prize in the list: locked until the present before it is found, then
/// redeemable once its own is.
class MinigameSearchPrizeContainer final : public FXScreen {
public:
    MinigameSearchPrizeContainer(const Ref<MinigameSearchRewardModel>& prize, bool previousFound,
                                 const Ref<MinigameSearchRedeemPrize>& list, const Ref<FXLibrary>& library);

    void onButtonClick(FXButton& button) override;
    /// Redeems the row's prize; the list is filled again once that succeeded.
    void onRedeemClick();
    void dispose() override;

private:
    void onRedeemed();

    Ref<MinigameSearchRewardModel> mPrize;
    bool mPreviousFound;
    Weak<MinigameSearchRedeemPrize> mList;
};
