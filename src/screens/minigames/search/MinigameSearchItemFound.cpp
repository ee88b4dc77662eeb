/*
 * Pops up after a find, shows the prize and lets the player redeem it or go on to the prize list.
 * The constructor derives the kind from the game's counts, since the kind picks the layout; once
 * that is loaded, the texts and the prize are filled in. Redeeming runs through the search
 * controller, which gets onRedeemed as its callback, and that closes the popup.
 */
#include "screens/minigames/search/MinigameSearchItemFound.h"

#include "manager/core/Core.h"
#include "manager/event/AdventCalPrizeData.h"
#include "manager/event/MinigameSearchController.h"
#include "manager/interfaces/SMSData.h"
#include "screens/events/EventScreenCtrl.h"
#include "screens/minigames/search/MinigameSearchRedeemPrize.h"
#include "screens/overlay/SMSWidget.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

#include <array>

namespace {

// Indexed by kind, so the order must follow the SCREEN_TYPE constants 0, 1 and 2.
constexpr std::array LAYOUTS = {"MinigameSearchItemFound", "MinigameSearchLastItemFound",
                                "MinigameSearchExtraItemFound"};

} // namespace

FoundPresentText foundPresentText(int amountFound, int amountTotal) {
    // Every find counts against all the game's presents, the golden one among them, so that the count never jumps.
    const int ordinary = amountTotal - 1;
    // With 24 presents, the fifth find gives the caption 5 of 24 and tells 24 - 5 - 1 = 18
    // ordinary ones still to find.
    if (amountFound < ordinary)
        return {MinigameSearchItemFound::SCREEN_TYPE_NORMAL, amountFound, amountTotal, amountTotal - amountFound - 1};
    // With 24 presents this is the 23rd find, and the text tells 23, the ordinary presents now
    // complete.
    if (amountFound == ordinary)
        return {MinigameSearchItemFound::SCREEN_TYPE_ALL_NORMAL, amountFound, amountTotal, ordinary};
    return {MinigameSearchItemFound::SCREEN_TYPE_FINAL, amountFound, amountTotal, 0};
}

MinigameSearchItemFound::MinigameSearchItemFound(const Value& game, bool useBackButton)
    : Screen(useBackButton), mGame(game.as<MinigameSearchModel>()) {
    // Set before the layout is loaded, because both the layout's name and the texts filled in
    // later depend on it. Without a game the popup falls back to the ordinary kind.
    mKind = mGame ? foundPresentText(mGame->amountFound(), mGame->amountTotal()).kind : SCREEN_TYPE_NORMAL;
    const std::string layout = LAYOUTS[static_cast<std::size_t>(mKind)];
    // An ordinary find looks the same in both orientations.
    loadXML(mKind == SCREEN_TYPE_NORMAL ? sharedLayout(layout) : orientedLayout(layout));
}

void MinigameSearchItemFound::onLoadComplete() {
    Screen::onLoadComplete();
    if (!mGame)
        return;
    int found = 0;
    // The last found prize in list order wins, whatever the order of the finds; the same pass
    // counts the finds for the caption.
    for (const Ref<MinigameSearchRewardModel>& prize : mGame->rewards()) {
        if (prize->found) {
            ++found;
            mPrize = prize;
        }
    }
    const FoundPresentText text = foundPresentText(found, mGame->amountTotal());
    require("mNavigationBar.mLabel")
        ->setText(
            Locale::translate("IDS_CAPTION_MINIGAME_0", {Locale::number(text.found), Locale::number(text.outOf)}));
    // The final kind has no number to tell, so neither text is set for it.
    if (mKind == SCREEN_TYPE_NORMAL)
        require("mTextMorePresents")
            ->setText(Locale::translate("IDS_TEXT_MINIGAME_NEXT_ACTION_0_0", {Locale::number(text.told)}));
    else if (mKind == SCREEN_TYPE_ALL_NORMAL)
        require("mTextNextAction")
            ->setText(Locale::translate("IDS_TEXT_MINIGAME_NEXT_ACTION_1_0", {Locale::number(text.told)}));
    const Ref<FXElement> bonus = require("mContainerBonus");
    if (mPrize) {
        bonus->require("mImgBonus")->setImage(AdventCalPrizeData::getImage(mPrize->name));
        bonus->require("mTextBonus")->setText(AdventCalPrizeData::getPrizeLabel(mPrize->name, mPrize->amount));
    }
    // Stays disabled when no prize was found in the list or when the prize is already redeemed.
    require("mBtConvert")->setEnable(mPrize && !mPrize->redeemed);
}

void MinigameSearchItemFound::onButtonClick(FXButton& button) {
    const auto search = core()->minigameSearchController();
    // Without a prize or a controller the click goes on to the base class like any other.
    if (button.hasName("mBtConvert") && mPrize && search) {
        return search->redeemObject(mPrize, {this, &MinigameSearchItemFound::onRedeemed});
    }
    if (button.hasName("mBtOverview")) {
        // Opened through the controller, which keeps the library that both screens
        // need.
        if (const auto screens = core()->eventScreenController())
            screens->openScreen<MinigameSearchRedeemPrize>(EventScreenCtrl::SEASON_LIBRARY);
        // The popup closes even when no screen controller was there to open the list. The return
        // keeps the base class from handling a click on a killed screen.
        kill(Ref<MinigameSearchItemFound>(this));
        return;
    }
    Screen::onButtonClick(button);
}

void MinigameSearchItemFound::onRedeemed() {
    if (const auto notifications = core()->smsWidget())
        notifications->addSMS(SMSData::NOTIFICATION_MINIGAME_PRIZE_REDEEMED);
    dispose();
}

void MinigameSearchItemFound::dispose() {
    mGame = nullptr;
    mPrize = nullptr;
    Screen::dispose();
}
