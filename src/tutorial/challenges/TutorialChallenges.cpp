/*
 * Runs the town's level-up, the coal competition and the wait for the competition's announcement,
 * and tells the step machine to move on when one is done. Starting a challenge stores the number
 * of the step it belongs to and listens to the town and to a fresh countdown; stopping takes both
 * listeners away. Results and dialog answers are checked with `isCurrent`, so one that arrives
 * after the step has been left does not move the tutorial.
 */
#include "tutorial/challenges/TutorialChallenges.h"

#include "enums/vestrel/ResourceIDs.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialCity.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapIconLayer.h"
#include "tutorial/screens/TutorialDialogs.h"
#include "tutorial/steps/TutorialStepIds.h"
#include "utils/timer/CountDown.h"

using namespace TutorialProperties;

namespace {

constexpr const char* LEVEL_UP_FAILED_TEXT = "IDS_TUTORIAL_137b";

double challengeSeconds() {
    // The constant is in milliseconds and the countdown takes seconds: 180000 becomes 180.
    return CHALLENGE_FAIL_TIMER / 1000.0;
}

/// Where the competition shows over the town.
Ref<TutorialMapIconLayer> iconLayer() {
    const Ref<TutorialCore> core = TutorialCore::existing();
    const Ref<RegionTutorial> map = core ? core->regionTutorial() : nullptr;
    return map ? map->iconLayer() : nullptr;
}

} // namespace

TutorialChallenges::TutorialChallenges(const Ref<TutorialCtrl>& machine, Ref<TutorialCity> city)
    : mMachine(machine), mCity(std::move(city)) {}

bool TutorialChallenges::isCurrent(int step) const {
    // A step below 0 never matches, since -1 is also what the machine reports when it has no step.
    // A true result means that the machine is there, so callers then use `lock()` unchecked.
    const Ref<TutorialCtrl> machine = mMachine.lock();
    return machine && !machine->isDisposed() && step >= 0 && machine->currentStepNumber() == step;
}

// The town's level-up

void TutorialChallenges::startLevelUp() {
    const Ref<TutorialCtrl> machine = mMachine.lock();
    if (!machine || !mCity)
        return;
    mLevelUpStep = machine->currentStepNumber();
    registerEventListener(mCity, TutorialCity::CITY_LEVEL_UP, {this, &TutorialChallenges::onLevelUp});
    // On a retry the old countdown is still held; its listeners go first, so it cannot report the
    // end of time for the new attempt.
    if (mLevelUpTimer)
        releaseEventListeners(mLevelUpTimer);
    kill(mLevelUpTimer);
    mLevelUpTimer = make<CountDown>(challengeSeconds());
    registerEventListener(mLevelUpTimer, CountDown::FINISHED_EVENT, {this, &TutorialChallenges::onLevelUpTimeUp});
}

void TutorialChallenges::stopLevelUp() {
    if (mCity)
        releaseEventListener(mCity, TutorialCity::CITY_LEVEL_UP, {this, &TutorialChallenges::onLevelUp});
    if (mLevelUpTimer)
        releaseEventListeners(mLevelUpTimer);
    mLevelUpTimer = kill(mLevelUpTimer);
}

void TutorialChallenges::onLevelUp() {
    const bool isRunning = isCurrent(mLevelUpStep);
    // Stopped before moving on: the next step may start a challenge of its own, and stopping
    // afterwards would remove that one's listener and countdown.
    stopLevelUp();
    if (isRunning)
        mMachine.lock()->nextStep();
}

void TutorialChallenges::onLevelUpTimeUp() {
    if (mLevelUpTimer)
        releaseEventListeners(mLevelUpTimer);
    // The town may still level up while the player reads the dialog, and that wins the challenge.
    const Ref<GameOverlayTutorial> hud = TutorialCore::getInstance()->gameOverlay();
    if (!isCurrent(mLevelUpStep) || !hud)
        return;
    hud->addScreen(make<TutorialChallengeFail>(LEVEL_UP_FAILED_TEXT, "",
                                               Callback<>(this, &TutorialChallenges::retryLevelUp),
                                               Callback<>(this, &TutorialChallenges::skipLevelUp)));
}

void TutorialChallenges::retryLevelUp() {
    // The dialog can stay open after the town has levelled up and the step has changed; the answer
    // then does nothing.
    if (isCurrent(mLevelUpStep))
        startLevelUp();
}

void TutorialChallenges::skipLevelUp() {
    if (!isCurrent(mLevelUpStep))
        return;
    stopLevelUp();
    const Ref<TutorialCtrl> machine = mMachine.lock();
    // The step that tells of the win is passed over, and the one after it shown.
    machine->nextStep(true);
    machine->nextStep();
}

// The coal competition

void TutorialChallenges::startCoal() {
    const Ref<TutorialCtrl> machine = mMachine.lock();
    if (!machine || !mCity)
        return;
    mCoalStep = machine->currentStepNumber();
    mCoalDelivered = 0;
    if (const Ref<TutorialMapIconLayer> icons = iconLayer()) {
        const auto stock = mCity->depots().find(ResourceIDs::COAL);
        icons->activateCompetition(stock == mCity->depots().end() ? 0 : static_cast<int>(stock->second));
    }
    if (mCoalTimer)
        releaseEventListeners(mCoalTimer);
    kill(mCoalTimer);
    mCoalTimer = make<CountDown>(challengeSeconds());
    registerEventListener(mCoalTimer, CountDown::FINISHED_EVENT, {this, &TutorialChallenges::onCoalTimeUp});
    registerEventListener(mCity, TutorialCity::CITY_RES_DELIVERED, {this, &TutorialChallenges::onDelivered});
}

void TutorialChallenges::stopCoal() {
    if (mCity)
        releaseEventListener(mCity, TutorialCity::CITY_RES_DELIVERED, {this, &TutorialChallenges::onDelivered});
    if (mCoalTimer)
        releaseEventListeners(mCoalTimer);
    mCoalTimer = kill(mCoalTimer);
}

void TutorialChallenges::onDelivered(Event& event) {
    // A negative amount adds nothing: after 4, a delivery of -3 leaves the count at 4.
    const Value delivery = event.getParam();
    // A level-up shrinks the town's stock, not what the trains have brought.
    if (delivery["resource"].toInt() == ResourceIDs::COAL)
        mCoalDelivered += std::max(0.0, delivery["amount"].toDouble());
    // If the step was left in another way, the first delivery after that ends the competition here
    // without a result.
    if (!isCurrent(mCoalStep)) {
        stopCoal();
        return;
    }
    if (const Ref<TutorialMapIconLayer> icons = iconLayer())
        icons->updateTenderingContainer(coalProgress());
    if (coalProgress() < CHALLENGE_COAL_TARGET)
        return;
    // The listener goes before `nextStep`, so a further delivery cannot move the tutorial on
    // twice.
    stopCoal();
    if (const Ref<TutorialMapIconLayer> icons = iconLayer())
        icons->removeTenderingContainer();
    mMachine.lock()->nextStep();
}

/// The competition has no time limit of its own: it goes on counting until the target.
void TutorialChallenges::onCoalTimeUp() {
    if (mCoalTimer)
        releaseEventListeners(mCoalTimer);
}

// The announcement

void TutorialChallenges::watchAnnouncement(const Ref<CountDown>& countDown) {
    // The previous countdown is let go but not killed, since it was handed in from outside;
    // passing null just ends the watch.
    if (mAnnouncement)
        releaseEventListeners(mAnnouncement);
    mAnnouncement = countDown;
    if (mAnnouncement)
        registerEventListener(mAnnouncement, CountDown::UPDATE_EVENT,
                              {this, &TutorialChallenges::onAnnouncementUpdate});
}

void TutorialChallenges::onAnnouncementUpdate() {
    // An update that comes too early or in another step changes nothing and the watch goes on, so
    // the condition is tried again at the next update.
    if (!mAnnouncement || mAnnouncement->getRemainingSeconds() > ANNOUNCEMENT_END_SECONDS ||
        !isCurrent(TutorialStepIds::COMPETITION_OVER))
        return;
    releaseEventListeners(std::exchange(mAnnouncement, nullptr));
    mMachine.lock()->nextStep();
}

void TutorialChallenges::dispose() {
    // Both stops need `mCity` to take their listeners off the town, so it is cleared after them.
    stopLevelUp();
    stopCoal();
    if (mAnnouncement)
        releaseEventListeners(std::exchange(mAnnouncement, nullptr));
    mCity = nullptr;
    RootObject::dispose();
}
