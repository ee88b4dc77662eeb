/*
 * Finds out whether the network is reachable and sends an event when that changes. `init` starts a
 * single probe, or reports success through a timer when there is no address, and both ways end in
 * `report`.
 */
#include "manager/core/NetConnectionCheck.h"

#include "platform/io/Settings.h"
#include "platform/net/HttpClient.h"
#include "utils/timer/TimerManager.h"

void NetConnectionCheck::init(const Value&, const Callback<>&) {
    const std::string& url = Settings::current().probeUrl;
    if (url.empty()) {
        TimerManager::getInstance()->addTimer(0, {this, [this] { report(true); }});
    } else if (!mProbe) {
        mProbe = HttpClient::instance()->send({.method = HttpRequest::Method::HEAD, .url = url},
                                              {this, &NetConnectionCheck::onProbeAnswered});
    }
}

void NetConnectionCheck::startNetworkTimer() {
    stopNetworkTimer();
    mTimer = TimerManager::getInstance()->addRepeatingTimer(NETWORK_DELAY, {this, [this] { init(); }});
}

void NetConnectionCheck::stopNetworkTimer() {
    mTimer = kill(mTimer);
}

void NetConnectionCheck::onProbeAnswered(const HttpResponse& response) {
    mProbe = nullptr;
    report(response.status != 0);
}

void NetConnectionCheck::report(bool reachable) {
    // `mReachable` starts empty, which equals neither result, so the first one is sent whatever it
    // is. After that, true followed by true sends nothing.
    if (std::exchange(mReachable, reachable) != reachable)
        dispatchEvent(reachable ? INTERNET_CONNECTION_APPEARED : NO_INTERNET_CONNECTION);
}

void NetConnectionCheck::dispose() {
    mProbe = kill(mProbe);
    stopNetworkTimer();
    RootObject::dispose();
}
