#pragma once

#include "base/Value.h"

#include <optional>

class LumerdGameWorld;

/// Remembers for one account, on this device, how far the new-player steps have come in each world.
class StartFlowState final : public Object {
public:
    enum Step {
        STATE_UNKOWN = -1,
        /// Reads back as `STATE_UNKOWN`.
        STATE_USERNAME_SELECTION = 0,
        STATE_CITY_SELECTION = 1,
        STATE_AVATAR_CREATION = 2,
        STATE_FINISHED = 3,
    };

    static constexpr const char* GUEST_KEY = "";

    /// The key goes into a plain store, so it must be no secret.
    explicit StartFlowState(std::string accountKey);

    int getStateFor(const LumerdGameWorld& world) const;
    void setStateFor(const LumerdGameWorld& world, Step step);
    std::optional<std::string> getRecentWorldId() const;
    void setRecentWorldId(const std::string& id);

private:
    Value read(const std::string& field) const;
    void write(const std::string& field, const Value& value);

    std::string mAccountKey;
};
