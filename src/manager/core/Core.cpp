/*
 * Answers who is playing from one sitting record, which is kept after the sitting ends so that the
 * restarted game can tell a return from a normal start. Fatal errors are handed to the error
 * handler of the running game.
 */
#include "manager/core/Core.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "manager/analytics/Analytics.h"
#include "manager/analytics/IEventTracker.h"
#include "manager/core/CoreErrors.h"
#include "manager/game/SitterData.h"

Ref<Core> Core::getInstance() {
    return Singleton<Core>::instance();
}

void Core::showFatalError(const std::string& text) {
    if (mErrors && !mErrors->isDisposed())
        mErrors->showFatal(text);
}

void Core::resumeServerCalls() {
    setServerCallDeactivated(mErrors && mErrors->isFatal());
}

bool Core::isSitterMode() const {
    return mSitterData && !mSitterData->isReturnFromSitterMode();
}

bool Core::isReturnFromSitterMode() const {
    return mSitterData && mSitterData->isReturnFromSitterMode();
}

bool Core::hasSitterRights(int right) const {
    // The range is checked before the array is read; 0 and negative rights are refused.
    return mSitterData && right > 0 && right < std::ssize(SitterData::Rights()) && mSitterData->rightsAsArray()[right];
}

void Core::startSitterMode(const Ref<SitterData>& sitting) {
    // Set before the restart, so that the new run already finds the sitting.
    mSitterData = sitting;
    mSitterData->setIsReturnFromSitterMode(false);
    restartGame();
}

void Core::stopSitterMode() {
    if (!mSitterData)
        return;
    mSitterData->setIsReturnFromSitterMode(true);
    restartGame();
}

void Core::trackEvent(std::string_view name, const Value& parameters) {
    // A failure in tracking is logged and goes no further, so the action being tracked carries on.
    try {
        eventTracker()->sendEvent(name, parameters);
    } catch (const std::exception& error) {
        logDebug("{} was not tracked: {}", name, error.what());
    }
}

void Core::trackPurchase(std::string_view item, double cost, int quantity) {
    try {
        Analytics::purchase(item, toInt32(cost), quantity, "Gold");
    } catch (const std::exception& error) {
        logDebug("{} was not tracked: {}", item, error.what());
    }
}

void Core::dispose() {
    // The run's listeners go before the managers they listen to.
    mRun = kill(mRun);
    mSitterData = nullptr;
    AbstractCore::dispose();
}
