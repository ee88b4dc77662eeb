#pragma once

#include "system/basic/RootObject.h"

/// Asks the player to rate the game, at a happy moment and only once there is a fleet.
class ApplicationRaterCtrl final : public RootObject {
public:
    /// The days between two prompts.
    static constexpr int DAY_DURATION = 7;

    static Ref<ApplicationRaterCtrl> getInstance();

    void init(const std::string& applicationId, const std::string& implementation);
    /// Call it when the player has just had a success.
    void checkMetConditions();

    /// Whether the prompt is allowed in this run.
    bool appRating() const { return mAppRating; }
    void setAppRating(bool allowed) { mAppRating = allowed; }

    void setDialogTitle(const std::string& title);
    void setDialogMessage(const std::string& message);
    void setLabels(const std::string& rate, const std::string& decline, const std::string& later);

private:
    void onDialogDisplayed();

    bool mAppRating = false;
};
