/*
 * Sets up the platform's rating prompt and decides when it appears. init switches off the prompt's
 * own timing, so it is checkMetConditions that asks for the dialog, and the display event records
 * the time from which the next pause is counted. The texts and the state live in the shared
 * service, not here.
 */
#include "mobile/ApplicationRaterCtrl.h"

#include "base/Clock.h"
#include "platform/services/RatingPromptService.h"

Ref<ApplicationRaterCtrl> ApplicationRaterCtrl::getInstance() {
    return Singleton<ApplicationRaterCtrl>::instance();
}

void ApplicationRaterCtrl::init(const std::string& applicationId, const std::string& implementation) {
    const Ref<RatingPromptService> prompt = RatingPromptService::instance();
    prompt->state = RatingPromptService::State::PROMPT;
    registerEventListener(prompt, RatingPromptService::DIALOG_DISPLAYED,
                          {this, &ApplicationRaterCtrl::onDialogDisplayed});
    prompt->promptsByItself = false;
    prompt->applicationId = applicationId;
    prompt->implementation = implementation;
    ++prompt->launches;
}

void ApplicationRaterCtrl::checkMetConditions() {
    // Seven days are 604,800,000 ms. The 64-bit start keeps the product from overflowing if
    // DAY_DURATION grows beyond 24 days.
    constexpr std::int64_t PAUSE_MS = std::int64_t{DAY_DURATION} * 24 * 60 * 60 * 1000;
    const Ref<RatingPromptService> prompt = RatingPromptService::instance();
    // A prompt that was never displayed is due at once. One displayed six days ago, 518,400,000
    // ms, is not.
    const bool isDue = !prompt->lastDisplayed || wallNowMs() - *prompt->lastDisplayed >= PAUSE_MS;
    if (mAppRating && prompt->state == RatingPromptService::State::PROMPT && isDue)
        prompt->showDialog();
}

// The pause starts when the dialog really appears, not when it is requested, so a request that
// shows nothing does not use up the week.
void ApplicationRaterCtrl::onDialogDisplayed() {
    RatingPromptService::instance()->lastDisplayed = wallNowMs();
}

void ApplicationRaterCtrl::setDialogTitle(const std::string& title) {
    RatingPromptService::instance()->title = title;
}

void ApplicationRaterCtrl::setDialogMessage(const std::string& message) {
    RatingPromptService::instance()->message = message;
}

void ApplicationRaterCtrl::setLabels(const std::string& rate, const std::string& decline, const std::string& later) {
    const Ref<RatingPromptService> prompt = RatingPromptService::instance();
    prompt->rateLabel = rate;
    prompt->declineLabel = decline;
    prompt->laterLabel = later;
}
