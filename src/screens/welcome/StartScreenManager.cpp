/*
 * Decides which notices the player sees on entering the game and shows them one after the other.
 * init works out what is due, showWelcomeScreen starts the first notice, and the closing of a
 * notice leads through onScreenDisposed to what comes next. show registers each screen as the
 * active one and holds it back while the game overlay shows a notice of its own. Era changes and
 * advice messages that arrive during play join in through core events.
 */
#include "screens/welcome/StartScreenManager.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "base/Teardown.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/GameManager.h"
#include "manager/message/MessageController.h"
#include "manager/message/MessageData.h"
#include "manager/message/ThreadData.h"
#include "manager/options/OptionTypes.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/competitions/CompetitionWarning.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/warnings/EraChange.h"
#include "screens/overlay/warnings/IGM.h"
#include "screens/overlay/warnings/NewFeatureScreen.h"
#include "screens/overlay/warnings/WarningConvertBonus.h"
#include "system/UI/fxUI/FXUI.h"
#include "utils/Utils.h"

#include <algorithm>

namespace {

// From this share of an era on, the coming era is announced instead of the current one.
constexpr double ERA_ENDING_PERCENT = 85;
constexpr int COMPETITION_WARNING_INTERVAL = 7 * SECONDS_PER_DAY;

// Due while the option still equals 0 and at least one connected city has reached the passenger
// level.
bool isPassengerIntroductionDue() {
    const auto hasPassengers = [](const auto& entry) {
        return entry.second->isConnected() && entry.second->level() >= City::PASSENGER_LEVEL;
    };
    return core()->optionsManager()->getOption(OptionTypes::VISUAL_PASSENGER_TRANSPORTS_POPUP_SHOWN).looseEquals(0) &&
           std::ranges::any_of(core()->objectManager()->getCities(), hasPassengers);
}

bool isCompetitionWarningDue() {
    const Ref<TenderingManager> competitions = core()->tenderingManager();
    if (!competitions || competitions->getTenderingsCity().empty())
        return false;
    const Value shownAt = core()->optionsManager()->getOption(OptionTypes::SHOW_SCREEN_CTIY_COMPETITION_ANNOUNCEMENT);
    // A stored value of -1, which is also the fallback of the read, makes the warning due at once.
    // Otherwise more than 604800 seconds must have passed; exactly seven days is not yet enough.
    return shownAt.toInt(-1) == -1 || wallNowMs() / MS_PER_SECOND - shownAt.toInt64() > COMPETITION_WARNING_INTERVAL;
}

bool isCurrentAdvice(const MessageData& message) {
    return message.isReleased() && message.timeUntilExpire() > 0;
}

void showAdvice(const MessageData& message) {
    FXUI::getInstance()->addChild(make<IGM>(message.getText()));
}

} // namespace

// Below 85 percent the era is news only if the last login was before it began, and never in the
// endgame. From 85 percent on, the progress at the last login is worked out by proportion, so that
// the coming era is announced only on the first login past the mark. At 90 percent after 900000
// seconds, a login 100000 seconds ago was at 80 percent and gives NEXT_ERA; one 10000 seconds ago
// was at 89 and gives NO_ERA. A login before the era began comes out negative and gives NEXT_ERA
// too.
EraAnnouncement eraAnnouncementFor(double percent, int runningSince, int secondsSinceLastLogin, bool isEndgame) {
    if (percent < ERA_ENDING_PERCENT) {
        const bool isNew = secondsSinceLastLogin > runningSince && !isEndgame;
        return isNew ? EraAnnouncement::CURRENT_ERA : EraAnnouncement::NO_ERA;
    }
    const double percentAtLastLogin = (runningSince - secondsSinceLastLogin) * percent / runningSince;
    return percentAtLastLogin < ERA_ENDING_PERCENT ? EraAnnouncement::NEXT_ERA : EraAnnouncement::NO_ERA;
}

Ref<StartScreenManager> StartScreenManager::getInstance() {
    return Singleton<StartScreenManager>::instance();
}

void StartScreenManager::init(bool initAfterSitterMode) {
    mInitAfterSitterMode = initAfterSitterMode;
    registerEventListener(core(), CoreEvents::EVENT_ORVIK_MESSAGE, {this, &StartScreenManager::onOrvikMessage});
    registerEventListener(core(), CoreEvents::EVENT_CHANGE_ERA, {this, &StartScreenManager::onEraChanged});

    const Ref<GameManager> game = core()->gameManager();
    mEraAnnouncement = EraAnnouncement::NO_ERA;
    // After the end of the game there is no era to announce, so the value stays NO_ERA.
    if (!game->isGameOver()) {
        mEraAnnouncement = eraAnnouncementFor(game->getEraPercentage(), game->getRunningSince(),
                                              core()->profileManager()->getSecondsSinceLastLogin(), game->isEndgame());
    }
    mShowPassengerIntroduction = isPassengerIntroductionDue();
}

void StartScreenManager::showWelcomeScreen(bool checkWelcomeActive) {
    // The sitter flag swallows just one call: the exchange clears it, and the next call goes
    // through.
    if (std::exchange(mInitAfterSitterMode, false) || (checkWelcomeActive && !mWelcomeIsActive))
        return;
    // Short-circuiting leaves the turn to the first notice that takes it. An era notice, for
    // example, holds back the passenger introduction until it closes.
    if (!showBonus() && !showEra() && !showPassengerIntroduction())
        showCompetitionWarning();
}

// The screen counts as active from here on, even while it waits, so onEraChanged does not start a
// second one. mWaitingScreen holds it until showWaitingScreen puts it on the root, while
// mActiveScreen is only a weak reference.
void StartScreenManager::show(StartScreen kind, const Ref<FXScreen>& screen) {
    mActiveScreen = screen;
    registerEventListener(screen, FXScreen::SCREEN_DISPOSED, {this, [this, kind] { onScreenDisposed(kind); }});
    mWaitingScreen = screen;
    showWaitingScreen();
}

void StartScreenManager::showWaitingScreen() {
    const Ref<FXUI> root = FXUI::getInstance();
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    if (hud && hud->isValid() && hud->isShowingNotice()) {
        // Listens on the root, so the closing of whichever screen is in the way triggers another
        // try through onAnyScreenClosed.
        registerEventListener(root, FXScreen::SCREEN_DISPOSED, {this, &StartScreenManager::onAnyScreenClosed});
        return;
    }
    releaseEventListeners(root);
    // Taking the screen out of mWaitingScreen ensures that it is added once; a later call finds
    // nothing and returns.
    const Ref<FXScreen> screen = std::exchange(mWaitingScreen, {});
    if (!screen || !screen->isValid())
        return;
    // A restart closes the screens too.
    if (core()->initialization())
        root->addChild(screen);
    else
        screen->dispose();
}

void StartScreenManager::onAnyScreenClosed() {
    // On a later turn, once what follows the closed screen has opened.
    delayCall(1, {this, &StartScreenManager::showWaitingScreen});
}

bool StartScreenManager::showBonus() {
    const Ref<ProfileManager> profile = core()->profileManager();
    if (profile->hasMarketingBonus()) {
        show(StartScreen::BONUS, make<WarningConvertBonus>());
        return true;
    }
    if (!core()->optionsManager()->getOption(OptionTypes::HAS_ADD_CODE_BONUS, true).toInt())
        return false;
    const auto showIfAny = [this](const Value& bonus) {
        if (bonus)
            show(StartScreen::BONUS, make<WarningConvertBonus>(bonus));
    };
    profile->getRegistrationBonus({this, showIfAny});
    return true;
}

bool StartScreenManager::showEra() {
    // Taking the announcement resets it, so one era notice is shown for each time it was set.
    const EraAnnouncement announcement = std::exchange(mEraAnnouncement, EraAnnouncement::NO_ERA);
    if (announcement == EraAnnouncement::NO_ERA)
        return false;
    show(StartScreen::ERA, make<EraChange>(announcement == EraAnnouncement::NEXT_ERA));
    return true;
}

bool StartScreenManager::showPassengerIntroduction() {
    if (!std::exchange(mShowPassengerIntroduction, false))
        return false;
    show(StartScreen::NEW_FEATURE, make<NewFeatureScreen>(std::vector{NewFeatureScreen::TYPE_PASSENGERS}));
    return true;
}

bool StartScreenManager::showCompetitionWarning() {
    if (!isCompetitionWarningDue())
        return false;
    show(StartScreen::COMPETITION_WARNING, make<CompetitionWarning>());
    return true;
}

void StartScreenManager::onScreenDisposed(StartScreen kind) {
    // The active screen is cleared before anything below can call show, which sets the next one.
    if (const Ref<FXScreen> screen = std::exchange(mActiveScreen, {}).lock())
        releaseEventListeners(screen);
    // A restart closes the screens too.
    if (!core()->initialization())
        return;
    // An era change that came in meanwhile goes first and starts the order anew. Otherwise a
    // closed era notice gives way to the passenger introduction, and finishWelcome follows when
    // there is none or once that introduction closes.
    if (std::exchange(mEraChangeWaits, false))
        showWelcomeScreen();
    else if (kind == StartScreen::BONUS)
        showBonus();
    else if (kind == StartScreen::NEW_FEATURE || (kind == StartScreen::ERA && !showPassengerIntroduction()))
        finishWelcome();
}

void StartScreenManager::finishWelcome() {
    const Ref<GameManager> game = core()->gameManager();
    const bool endgameBegins = mEraAnnouncement == EraAnnouncement::CURRENT_ERA &&
                               core()->propertyManager()->getConstProperty("endgameEra").looseEquals(game->getEra());
    if ((!mWelcomeIsActive && endgameBegins) || showCompetitionWarning())
        return;
    if (!game->isGameOver())
        checkOrvikMessages();
    mWelcomeIsActive = false;
}

// Advice is shown at once if the overlay exists and the message is released and not expired.
// Otherwise only the flag is set, and checkOrvikMessages looks the message up in the mail later.
void StartScreenManager::onOrvikMessage(Event& event) {
    const Ref<MessageData> message = event.getParam().as<MessageData>();
    if (core()->gameOverlay() && isCurrentAdvice(*message))
        showAdvice(*message);
    else
        mUnreadOrvikMails = true;
}

void StartScreenManager::checkOrvikMessages() {
    const Ref<MessageController> mail = core()->messageController();
    if (!mail || !mUnreadOrvikMails)
        return;
    const Ref<ThreadData> thread =
        mail->getThreadByParticipants({Utils::ORVIK_GUID, core()->profileManager()->getUserID()});
    if (!thread)
        return;
    const std::vector<Ref<MessageData>> messages = thread->messages();
    // Goes backwards through the thread and stops at the first message that is read, unreleased or
    // expired, so older ones behind it are not considered. With read, unread, unread in the list,
    // the last two are shown, the final one first. The flag is cleared only when something is
    // shown; otherwise the next check looks again.
    for (auto newest = messages.rbegin(); newest != messages.rend(); ++newest) {
        if ((*newest)->isRead() || !isCurrentAdvice(**newest))
            break;
        mUnreadOrvikMails = false;
        showAdvice(**newest);
    }
}

bool StartScreenManager::isShowingNotice() const {
    const Ref<FXScreen> screen = mActiveScreen.lock();
    // A screen that still waits has no parent yet and so does not count as showing.
    return screen && screen->isValid() && screen->parent();
}

// Overrides whatever init worked out, since the new era has only just begun.
void StartScreenManager::onEraChanged() {
    mEraAnnouncement = EraAnnouncement::CURRENT_ERA;
    // One notice at a time: the new era is told once the open or waiting one is closed.
    if (const Ref<FXScreen> screen = mActiveScreen.lock(); screen && screen->isValid())
        mEraChangeWaits = true;
    else
        showWelcomeScreen();
}
