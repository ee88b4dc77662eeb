/*
 * Builds one row of the prize list and redeems its prize. The constructor fixes the row's look
 * from the prize's state at that moment, and no method here updates it later. After a redemption
 * the row therefore asks the list to build all its rows anew, which replaces this one.
 */
#include "screens/minigames/search/MinigameSearchPrizeContainer.h"

#include "manager/core/Core.h"
#include "manager/event/AdventCalPrizeData.h"
#include "manager/event/MinigameSearchController.h"
#include "manager/interfaces/SMSData.h"
#include "screens/minigames/search/MinigameSearchRedeemPrize.h"
#include "screens/overlay/SMSWidget.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXLibrary.h"

MinigameSearchPrizeContainer::MinigameSearchPrizeContainer(const Ref<MinigameSearchRewardModel>& prize,
                                                           bool previousFound,
                                                           const Ref<MinigameSearchRedeemPrize>& list,
                                                           const Ref<FXLibrary>& library)
    : FXScreen(library), mPrize(prize), mPreviousFound(previousFound), mList(list) {
    const Ref<FXElement> row = library->getTemplate("tUIContainerBonus")->createInstance();
    addChild(row);
    setWidth(row->width());
    setHeight(row->height());
    setRelativeWidth(100);
    // The template brings a progress display that these rows do without.
    kill(require("mProgressStatus"));
    const Ref<FXElement> button = require("mBtConvert");
    button->setData(Value(this));
    // The image and name already show once the previous prize is found, even if this one is not;
    // the button then stays visible but disabled. A redeemed prize swaps the button for the
    // redeemed group.
    if (mPreviousFound) {
        button->setEnable(mPrize->found);
        button->setVisible(!mPrize->redeemed);
        require("mGroupRedeemed")->setVisible(mPrize->redeemed);
        require("mImgBonus")->setImage(AdventCalPrizeData::getImage(mPrize->name));
        require("mTextBonus")->setText(AdventCalPrizeData::getPrizeLabel(mPrize->name, mPrize->amount));
    } else {
        button->setEnable(false);
        require("mGroupRedeemed")->setVisible(false);
        require("mImgBonus")->setImage("Icons/IcoLocked-128");
        require("mTextBonus")->setText("IDS_NOT_YET_FOUND");
    }
}

void MinigameSearchPrizeContainer::onButtonClick(FXButton& button) {
    if (button.hasName("mBtConvert"))
        return onRedeemClick();
    FXScreen::onButtonClick(button);
}

void MinigameSearchPrizeContainer::onRedeemClick() {
    // Checks the prize again instead of relying on the button's state, as this method is public
    // and the row's look may be older than the prize's state.
    if (const auto search = core()->minigameSearchController(); search && mPrize->found && !mPrize->redeemed)
        search->redeemObject(mPrize, {this, &MinigameSearchPrizeContainer::onRedeemed});
}

void MinigameSearchPrizeContainer::onRedeemed() {
    if (const auto notifications = core()->smsWidget())
        notifications->addSMS(SMSData::NOTIFICATION_MINIGAME_PRIZE_REDEEMED);
    // Filling the list disposes this row.
    if (const Ref<MinigameSearchRedeemPrize> list = mList.lock())
        list->fillListBox();
}

void MinigameSearchPrizeContainer::dispose() {
    mPrize = nullptr;
    FXScreen::dispose();
}
