/*
 * Turns the Facebook service's events into two outcomes for the sign-in: SESSION_OPENED with the
 * user's data, or SESSION_DECLINED. init registers the listeners, signIn reuses or opens a
 * session, and onSessionOpened keeps its data for later calls. On a platform without the service,
 * both calls do nothing.
 */
#include "mobile/FacebookCtrl.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "platform/services/SignInServices.h"

Ref<FacebookCtrl> FacebookCtrl::getInstance() {
    return Singleton<FacebookCtrl>::instance();
}

void FacebookCtrl::init(const std::string& applicationId) {
    const Ref<FacebookService> service = FacebookService::instance();
    if (!service->isSupported)
        return;
    registerEventListener(service, FacebookService::OPENED, {this, &FacebookCtrl::onSessionOpened});
    registerEventListener(service, FacebookService::INFO, {this, &FacebookCtrl::onSessionInfo});
    // Callers need not tell these cases apart, so all four end in SESSION_DECLINED.
    for (const char* refusal : {FacebookService::OPEN_DISABLED, FacebookService::OPEN_CANCELLED,
                                FacebookService::OPEN_FAILED, FacebookService::CLOSED})
        registerEventListener(service, refusal, {this, &FacebookCtrl::decline});
    service->applicationId = applicationId;
}

void FacebookCtrl::signIn() {
    const Ref<FacebookService> service = FacebookService::instance();
    if (!service->isSupported)
        return;
    if (service->isSignedIn() && mData)
        return dispatchEvent(SESSION_OPENED, mData);
    // The data arrives only with the OPENED event. A session that is open while no data is held
    // here is therefore closed and opened afresh.
    if (service->isSignedIn())
        service->closeSession();
    service->openSession({"public_profile", "email"});
}

void FacebookCtrl::onSessionOpened(Event& event) {
    if (!event.getParam())
        return;
    // The clone keeps the change to "userName" below out of the event's own parameter, which other
    // listeners may read.
    mData = event.getParam().clone();
    mData.set("userName", mData["userName"].toString());
    dispatchEvent(SESSION_OPENED, mData);
}

void FacebookCtrl::onSessionInfo(Event& event) {
    logDebug("Facebook user {} {}", event.getParam()["userId"].toString(), event.getParam()["userName"].toString());
}
