/*
 * Offers three rewards for a set of coins and sends the chosen one to the lottery manager. The
 * amounts are worked out once, on loading, and the same numbers are shown and checked against the
 * limits. A choice goes through exchange(), which locks the buttons until the outcome is known:
 * REDEEM_COINS closes the screen, and a failure unlocks them.
 */
#include "screens/station/lottery/RedeemCoins.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/GameManager.h"
#include "manager/lottery/LotteryManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/BuildingData.h"
#include "manager/station/BuildingManager.h"
#include "rules/StationRules.h"
#include "screens/base/Popup.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/lang/Locale.h"

namespace {

constexpr const char* CHOICES[] = {"mBtConvert01", "mBtConvert02", "mBtConvert03"};

// A building that has no data counts as level 0.
int levelOf(int buildingType) {
    const Ref<BuildingData> building = core()->effectManager()->getSingleBuildingData(buildingType);
    return building ? building->getLevel() : 0;
}

} // namespace

RedeemCoins::RedeemCoins() {
    loadXML(sharedLayout("StationLotteryRedeemCoins"));
}

void RedeemCoins::onLoadComplete() {
    Screen::onLoadComplete();
    registerEventListener(core(), CoreEvents::REDEEM_COINS, {this, [this] { dispose(); }});

    const auto rewards = StationRules::coinRewards(levelOf(BuildingTypes::BANK), levelOf(BuildingTypes::STATION),
                                                   core()->effectManager()->getEffect(EffectTypes::MAX_RESEARCH));
    mMoney = rewards.money;
    mPrestige = rewards.prestige;
    mResearch = rewards.research;

    enableChoices(true);
    require("mTextReward01")->setText(Locale::currency(mMoney));
    require("mTextReward02")->setText(Locale::translate("IDS_LOTT_WIN_6", {Locale::number(mPrestige)}));
    require("mTextReward03")->setText(Locale::translate("IDS_MULTI_RESEARCH_POINTS", {Locale::number(mResearch)}));
    require<FXImage>("mIconReward01")->setImage("Icons/IcoMoney-64");
    require<FXImage>("mIconReward02")->setImage("Icons/IcoPrestige-64");
    require<FXImage>("mIconReward03")->setImage("Icons/IcoResearch-64");
}

void RedeemCoins::enableChoices(bool enable) {
    for (const char* choice : CHOICES)
        require(choice)->setEnable(enable);
    // No prestige is earned any more in the endgame.
    if (core()->gameManager()->isEndgame())
        require("mBtConvert02")->setEnable(false);
}

void RedeemCoins::onButtonClick(FXButton& button) {
    const Ref<ProfileManager> profile = core()->profileManager();
    const Ref<BuildingManager> buildings = core()->effectManager();
    if (button.hasName("mBtCancel")) {
        dispose();
    } else if (button.hasName("mBtConvert01")) {
        // The reward is refused whole, not cut to fit, and reaching the limit exactly is allowed:
        // with 900 held and a limit of 1000, a reward of 100 is exchanged and one of 101 brings
        // the popup. The cast makes the sum a floating-point one, so that large amounts do not
        // overflow an int.
        if (profile->getMoney() + static_cast<double>(mMoney) > buildings->getEffect(EffectTypes::MAX_MONEY))
            Popup::showPopup("IDS_MESSAGE_TEXT_TOKENS_LIMIT");
        else
            exchange(ResourceTypes::MONEY);
    } else if (button.hasName("mBtConvert02")) {
        // Prestige has no limit to check, unlike money and research.
        exchange(ResourceTypes::PRESTIGE);
    } else if (button.hasName("mBtConvert03")) {
        if (profile->getResearch() + mResearch > buildings->getEffect(EffectTypes::MAX_RESEARCH))
            Popup::showPopup("IDS_MESSAGE_TEXT_RESEARCH_EXCEED");
        else
            exchange(ResourceTypes::RESEARCH);
    }
    Screen::onButtonClick(button);
}

void RedeemCoins::exchange(int resourceType) {
    if (mExchanging)
        return;
    // The flag is set before the request goes out. If a failure were reported during the call,
    // setting it afterwards would leave the choices blocked.
    mExchanging = true;
    enableChoices(false);
    core()->lotteryManager()->redeemCoins(resourceType, {this, &RedeemCoins::onExchangeFailed});
}

void RedeemCoins::onExchangeFailed() {
    mExchanging = false;
    enableChoices(true);
}
