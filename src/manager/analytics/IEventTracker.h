#pragma once

#include "base/Value.h"

/// Where the game's analytics events go. All but `startSession` throw until a session has been started, so features
/// use `Core::trackEvent`, which catches that.
class IEventTracker : public Object {
public:
    /// `userId` is the analytics id that the game server gives, not the player's id.
    virtual void startSession(const std::string& userId) = 0;
    virtual void endSession() = 0;
    virtual void sendEvent(std::string_view name, const Value& params = {}) = 0;
    virtual void updateUserProperties(const Value& properties) = 0;
};
