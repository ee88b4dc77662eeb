/*
 * Raises the HUD's unasked notices and queues those that are screens. The check and endgame
 * methods decide whether something is due, and `show` puts the screen at the end of `mWaiting`.
 * `showNext` opens the front one only while no notice is open, here or in the start flow;
 * otherwise it listens for a closed screen and tries again. The engine hint goes to the SMS widget
 * and does not queue.
 */
#include "screens/overlay/HudNotices.h"

#include "enums/vestrel/EffectTypes.h"
#include "manager/achievement/AchievementController.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/interfaces/SMSData.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ProfileManager.h"
#include "platform/io/LocalStore.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/overlay/HudEffects.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/overlay/warnings/WarningInviteFriends.h"
#include "screens/welcome/StartScreenManager.h"
#include "system/UI/fxUI/FXUI.h"

namespace {

constexpr const char* ENDGAME_WARNING_KEY = "endGameWarning";

// Until the buildings have loaded the total is empty, and an empty optional compares as less than
// any number, so the answer is false.
bool hasFreeEngineSlot() {
    return HudEffects::total(EffectTypes::MAX_TRAINS) > core()->profileManager()->getTotalTrains();
}

} // namespace

HudNotices::HudNotices(AbstractGameOverlay& hud) : mHud(&hud) {}

void HudNotices::checkInviteFriends(int prestige) {
    // Only a step across the threshold counts: 990 to 1010 does, 1010 to 1020 does not. The
    // previous value starts at 0, so a first call with 1500 counts too.
    const bool reached = std::exchange(mPreviousPrestige, prestige) < PRESTIGE_TO_SHOW_INVITE_FRIENDS &&
                         prestige >= PRESTIGE_TO_SHOW_INVITE_FRIENDS;
    if (!reached || mShowedInviteFriends || mHud->isWoPMode() ||
        core()->optionsManager()->getBoolOption(OptionTypes::VISUAL_INVITE_FRIEND_POPUP_SHOWN))
        return;
    mShowedInviteFriends = true;
    show(make<WarningInviteFriends>());
}

void HudNotices::checkFreeEngineSlot() {
    if (!hasFreeEngineSlot() || std::exchange(mFreeEngineAdviceTimerShown, true))
        return;
    // A player who has filled the slot in time needs no such advice again.
    delayCall(FREE_SLOT_ADVICE_DELAY, {this, [this] {
                                           if (!hasFreeEngineSlot())
                                               return;
                                           core()->smsWidget()->addSMS(SMSData::NOTIFICATION_FREE_ENGINE_SLOT);
                                           // Lets the next check start a new delay. If the slot
                                           // was filled in time, the flag stays set and no further
                                           // delay starts.
                                           mFreeEngineAdviceTimerShown = false;
                                       }});
}

void HudNotices::startEndgame() {
    const Ref<LocalStore> store = LocalStore::open(LocalStore::LOCAL_DATA);
    // This mark lies in the local store and so outlasts the HUD, while `finishEndgame` keeps its
    // mark only in this object.
    if (store->get(ENDGAME_WARNING_KEY) == Value(CoreEvents::EVENT_ENDGAME_STARTED))
        return;
    store->set(ENDGAME_WARNING_KEY, CoreEvents::EVENT_ENDGAME_STARTED);
    showEndgameWarning(CoreEvents::EVENT_ENDGAME_STARTED);
}

void HudNotices::finishEndgame() {
    if (std::exchange(mShowedGameOverWarning, true))
        return;
    showEndgameWarning(CoreEvents::EVENT_ENDGAME_FINISHED);
    if (const auto achievements = core()->achievementCtrl())
        achievements->updateGameCenterExclusives();
}

void HudNotices::showEndgameWarning(const std::string& event) {
    if (const Ref<FXScreen> warning = FeatureScreens::endgameWarning(event))
        show(warning);
}

void HudNotices::show(const Ref<FXScreen>& notice) {
    mWaiting.push_back(notice);
    showNext();
}

void HudNotices::showNext() {
    const Ref<FXUI> root = FXUI::getInstance();
    if (mWaiting.empty()) {
        releaseEventListeners(root);
        return;
    }
    if (isShowing() || StartScreenManager::getInstance()->isShowingNotice()) {
        registerEventListener(root, FXScreen::SCREEN_DISPOSED, {this, &HudNotices::onScreenClosed});
        return;
    }
    const Ref<FXScreen> notice = mWaiting.front();
    mWaiting.pop_front();
    mShown = notice;
    mHud->addChild(notice);
    // Runs again to listen for this notice's closing if more are waiting, or to drop the listener
    // if none are.
    showNext();
}

void HudNotices::onScreenClosed() {
    // On a later turn, once what follows the closed screen has opened.
    delayCall(1, {this, &HudNotices::showNext});
}

bool HudNotices::isShowing() const {
    const Ref<FXScreen> shown = mShown.lock();
    return shown && shown->isValid();
}

void HudNotices::dispose() {
    killArray(mWaiting);
    RootObject::dispose();
}
