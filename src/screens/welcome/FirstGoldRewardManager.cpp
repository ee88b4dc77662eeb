/*
 * Shows the first gold reward dialog in one of two states: locked, as an offer once the player has
 * enough prestige, or unlocked, after the first payment. Both wait for the game overlay. A payment
 * that comes earlier is remembered in mIsRewardPending and taken up by onGameOverlayReady, which
 * then shows the reward in place of the offer.
 */
#include "screens/welcome/FirstGoldRewardManager.h"

#include "manager/core/Core.h"
#include "manager/options/OptionTypes.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/train/SkinController.h"
#include "screens/mtx/FirstGoldReward.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXUI.h"

namespace {

constexpr int REWARD_SKIN = 110199;
// The lowest prestige that brings the offer: 199 does not, 200 does.
constexpr int OFFER_PRESTIGE = 200;

/// Tells whether the dialog was opened.
bool showFirstGoldReward(bool unlocked) {
    if (!core()->gameOverlay())
        return false;
    // A dialog over whatever is open, such as the shop in which the gold was bought.
    FXUI::getInstance()->addChild(
        make<FirstGoldReward>(REWARD_SKIN, unlocked ? FirstGoldReward::UNLOCKED : FirstGoldReward::LOCKED));
    return true;
}

} // namespace

void FirstGoldRewardManager::onGameOverlayReady() {
    mGameOverlayReady = true;
    if (mIsRewardPending)
        onFirstPaymentDone();
    else
        onPrestigeChanged();
}

void FirstGoldRewardManager::onPrestigeChanged() {
    if (!mGameOverlayReady || core()->profileManager()->getPrestige() < OFFER_PRESTIGE ||
        core()->skinCtrl()->hasTrainSkin(REWARD_SKIN))
        return;
    const Ref<OptionsManager> options = core()->optionsManager();
    // The option is written only if the dialog really opened. Without an overlay it stays 0, and
    // the next change of prestige tries again.
    if (options->getOption(OptionTypes::FIRST_GOLD_REWARD_ANNOUNCEMENT, 0).toInt() == 0 && showFirstGoldReward(false))
        options->setOption(OptionTypes::FIRST_GOLD_REWARD_ANNOUNCEMENT, 1, true);
}

void FirstGoldRewardManager::onFirstPaymentDone() {
    // Called early, this only sets the flag. When onGameOverlayReady calls it again, the overlay
    // counts as ready, so the same line clears the flag and the reward is shown.
    mIsRewardPending = !mGameOverlayReady;
    if (mIsRewardPending)
        return;
    core()->skinCtrl()->updateAllBoughtSkins();
    showFirstGoldReward(true);
}
