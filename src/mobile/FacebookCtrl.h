#pragma once

#include "system/basic/RootObject.h"

/// Opens a Facebook session for the lobby's sign-in and registration.
class FacebookCtrl final : public RootObject {
public:
    /// The parameter is `data`.
    static constexpr const char* SESSION_OPENED = "SESSION_OPENED";
    static constexpr const char* SESSION_DECLINED = "SESSION_DECLINED";

    static Ref<FacebookCtrl> getInstance();

    void init(const std::string& applicationId);
    void signIn();
    /// "accessToken", "userId" and "userName" of the last session; none before the first.
    const Value& data() const { return mData; }

private:
    void onSessionOpened(Event& event);
    void onSessionInfo(Event& event);
    void decline() { dispatchEvent(SESSION_DECLINED); }

    Value mData;
};
