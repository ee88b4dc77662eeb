/*
 * Keeps the finish handler, the arguments and the start time of an initialisation, and reports one
 * that took longer than a second.
 */
#include "system/tools/initializer/LeafInit.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "utils/Utils.h"

void LeafInit::init(const Callback<>& onFinished, const Value& args) {
    mOnInitFinished = onFinished;
    mArguments = args;
    mStartingTime = nowMs();
}

void LeafInit::finishInit() {
    mIsInitComplete = true;
    const double seconds = static_cast<double>(nowMs() - mStartingTime) / MS_PER_SECOND;
    if (seconds > 1)
        logDebug("========== LONG INIT-TIME FOR: {} {} seconds", Utils::getClassNameWithoutPackage(*this), seconds);
    // The flag is already set here, so the handler sees the initialisation as complete.
    std::exchange(mOnInitFinished, nullptr)();
}

void LeafInit::dispose() {
    mOnInitFinished = nullptr;
    mArguments = {};
    RootObject::dispose();
}
