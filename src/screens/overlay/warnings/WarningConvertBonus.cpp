#include "screens/overlay/warnings/WarningConvertBonus.h"

#include "manager/core/Core.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ItemManager2.h"
#include "manager/profile/ProfileManager.h"
#include "manager/train/ItemIDUtil.h"
#include "manager/train/SkinController.h"
#include "manager/train/TrainManager.h"
#include "mobile/ApplicationRaterCtrl.h"
#include "screens/base/Preloader.h"
#include "screens/overlay/warnings/RewardLook.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"

namespace {

/// Resources come with the server's answer; everything else has to be asked for.
void handleRedeemAction(const std::string& kind) {
    if (kind == "Train.AddLotteryTrain" || kind == "Train.AddTrain")
        core()->trainManager()->updateAll();
    else if (kind == "MTX.AddAccount")
        core()->accountManager()->updateAccounts();
    else if (kind == "MTX.AddSkin")
        core()->skinCtrl()->updateAllBoughtSkins();
    else if (kind == "Character.AddItem")
        core()->itemManager()->load();
}

} // namespace

WarningConvertBonus::WarningConvertBonus(const Value& bonusData)
    : mSource(bonusData ? Source::REGISTRATION : Source::LOGIN) {
    std::optional<MarketingBonus> bonus = bonusData ? std::nullopt : core()->profileManager()->getNextMarketingBonus();
    for (const auto& [id, grants] : bonusData.members())
        bonus = {id, grants};
    if (bonus) {
        mBonusID = bonus->id;
        mGrants = grantsToShow(bonus->data);
    }
    loadXML(orientedLayout("ConvertBonus"));
}

void WarningConvertBonus::onLoadComplete() {
    Screen::onLoadComplete();
    const Ref<FXListBox> list = require<FXListBox>("mLbBonuses");
    for (const Value& grant : mGrants) {
        const RewardLook look = lookOfGrant(grant);
        const Ref<FXElement> row = createElement("tUIContainerBonus");
        look.showPicture(*row->require<FXImage>("mImgBonus"));
        row->require("mTextLabelBonus")->setText(look.headline);
        row->require("mTextBonus")->setText(look.value);
        row->require("mTextNumber")->setVisible(!look.value.empty());
        list->addRow(row);
        if (kindOfGrant(grant) == "Train.AddTrain" && ItemIDUtil::isBonusTrain(grant["parameter"][0].toInt()))
            ApplicationRaterCtrl::getInstance()->checkMetConditions();
    }
}

void WarningConvertBonus::onButtonClick(FXButton& button) {
    if (button.hasName("mBtCollect"))
        collect();
    else
        Screen::onButtonClick(button);
}

void WarningConvertBonus::collect() {
    const Ref<ProfileManager> profile = core()->profileManager();
    const Callback<> done{this, &WarningConvertBonus::onCollected};
    if (mSource == Source::LOGIN) {
        profile->useLoginBonus({mBonusID}, done);
    } else if (mSource == Source::EXTRA) {
        profile->useExtraBonus({mBonusID}, done);
    } else {
        // Over the list alone, so that the buttons still work when the call fails.
        if (const Ref<FXElement> host = require("mGroupBusy"); host->getNumChildren() == 0)
            host->addChild(make<Preloader>());
        profile->useRegistrationBonus({mBonusID}, done);
    }
}

void WarningConvertBonus::onCollected() {
    for (const Value& grant : mGrants)
        handleRedeemAction(kindOfGrant(grant));
    dispose();
}
