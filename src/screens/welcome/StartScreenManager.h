#pragma once

#include "system/basic/RootObject.h"

class FXScreen;

/// Greets the player with what is new, one screen after the other: bonuses, the era, passengers, the city
/// competition and the advisor's messages. It is made at the first game start and outlives restarts.
class StartScreenManager final : public RootObject {
public:
    static Ref<StartScreenManager> getInstance();

    /// With `initAfterSitterMode`, the next `showWelcomeScreen` shows nothing.
    void init(bool initAfterSitterMode = false);
    /// Shows the first screen that applies; with `checkWelcomeActive`, only in the welcome state.
    void showWelcomeScreen(bool checkWelcomeActive = false);
    bool getWelcomeState() const { return mWelcomeIsActive; }
    void setWelcomeState(bool active) { mWelcomeIsActive = active; }
    void checkOrvikMessages();

private:
    bool mWelcomeIsActive = false;
};
