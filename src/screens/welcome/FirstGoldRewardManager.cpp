#include "screens/welcome/FirstGoldRewardManager.h"

#include "manager/core/Core.h"
#include "manager/options/OptionTypes.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/train/SkinController.h"

namespace {

constexpr int REWARD_SKIN = 110199;
constexpr int OFFER_PRESTIGE = 200;

/// Tells whether the dialog was opened.
bool showFirstGoldReward([[maybe_unused]] bool unlocked) {
    // TODO(shop): open FirstGoldReward(REWARD_SKIN, unlocked) with the HUD's addScreen.
    return false;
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
    if (options->getOption(OptionTypes::FIRST_GOLD_REWARD_ANNOUNCEMENT, 0).toInt() == 0 && showFirstGoldReward(false))
        options->setOption(OptionTypes::FIRST_GOLD_REWARD_ANNOUNCEMENT, 1, true);
}

void FirstGoldRewardManager::onFirstPaymentDone() {
    mIsRewardPending = !mGameOverlayReady;
    if (mIsRewardPending)
        return;
    core()->skinCtrl()->updateAllBoughtSkins();
    showFirstGoldReward(true);
}
