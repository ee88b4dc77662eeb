#pragma once

#include "system/basic/RootObject.h"

#include <optional>

class HttpTransfer;
class TimerObject;
struct HttpResponse;

/// Watches whether the probe address of the settings can be reached. It reports on itself: the first result, and every
/// change after it. Any answer counts as reachable, and so does having no probe address.
class NetConnectionCheck final : public RootObject {
public:
    static constexpr const char* NO_INTERNET_CONNECTION = "NO_INTERNET_CONNECTION";
    static constexpr const char* INTERNET_CONNECTION_APPEARED = "INTERNET_CONNECTION_APPEARED";
    static constexpr int NETWORK_DELAY = 10'000;

    /// Probes, unless a probe is under way.
    void init(const Value& data = {}, const Callback<>& onReady = {});
    /// Probes every `NETWORK_DELAY` from now on.
    void startNetworkTimer();
    void stopNetworkTimer();

    void dispose() override;

private:
    void onProbeAnswered(const HttpResponse& response);
    void report(bool reachable);

    Ref<HttpTransfer> mProbe;
    Ref<TimerObject> mTimer;
    std::optional<bool> mReachable;
};
