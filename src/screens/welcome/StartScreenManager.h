#pragma once

#include "system/basic/RootObject.h"

class FXScreen;

enum class EraAnnouncement {
    NO_ERA,
    /// The era has come near its end since the last login.
    NEXT_ERA,
    /// A new era has begun since then.
    CURRENT_ERA,
};

/// For an era that has run `runningSince` seconds and is `percent` over.
EraAnnouncement eraAnnouncementFor(double percent, int runningSince, int secondsSinceLastLogin, bool isEndgame);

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
    /// Whether one of the greeting's notices is open; the HUD's own notices wait for it, as it waits for theirs.
    bool isShowingNotice() const;

private:
    enum class StartScreen { BONUS, ERA, NEW_FEATURE, COMPETITION_WARNING };

    void onCreate() override { init(); }
    void show(StartScreen kind, const Ref<FXScreen>& screen);
    void showWaitingScreen();
    void onAnyScreenClosed();
    // Each of these tells whether it had something to do.
    bool showBonus();
    bool showEra();
    bool showPassengerIntroduction();
    bool showCompetitionWarning();

    void onScreenDisposed(StartScreen kind);
    void finishWelcome();
    void onOrvikMessage(Event& event);
    void onEraChanged();

    EraAnnouncement mEraAnnouncement = EraAnnouncement::NO_ERA;
    bool mWelcomeIsActive = false;
    bool mUnreadOrvikMails = false;
    bool mInitAfterSitterMode = false;
    bool mShowPassengerIntroduction = false;
    /// An era began while a notice was open; its greeting follows that notice.
    bool mEraChangeWaits = false;
    Weak<FXScreen> mActiveScreen;
    /// The active screen while it waits for a notice of the HUD to close.
    Ref<FXScreen> mWaitingScreen;
};
