#pragma once

#include "system/basic/RootObject.h"

class CountDown;
class TutorialCity;
class TutorialCtrl;

/// The lessons' races against the clock. The town must level up within three minutes; when the time runs out the
/// player may try again or go on. The coal competition counts the coal delivered since it began until the target,
/// however long that takes. Its announcement on the map moves the lessons on as it runs out. Each of them acts only
/// while its own step is current, so a late level-up or a dialog answered after the lessons moved on changes nothing.
class TutorialChallenges final : public RootObject {
public:
    /// Seconds of the announcement at which its step ends by itself.
    static constexpr int ANNOUNCEMENT_END_SECONDS = 3;

    TutorialChallenges(const Ref<TutorialCtrl>& machine, Ref<TutorialCity> city);

    /// Starts the town's level-up against a new clock, for the current step.
    void startLevelUp();
    /// The fail dialog's answers.
    void retryLevelUp();
    void skipLevelUp();

    /// Starts counting coal for the current step.
    void startCoal();
    /// Whole units of coal delivered since the competition began.
    int coalProgress() const { return static_cast<int>(mCoalDelivered); }

    /// Follows the countdown of the competition's announcement, which the map's icon layer shows.
    void watchAnnouncement(const Ref<CountDown>& countDown);

    void dispose() override;

private:
    bool isCurrent(int step) const;
    void onLevelUp();
    void onLevelUpTimeUp();
    void onDelivered(Event& event);
    void onCoalTimeUp();
    void onAnnouncementUpdate();
    void stopLevelUp();
    void stopCoal();

    Weak<TutorialCtrl> mMachine;
    Ref<TutorialCity> mCity;
    Ref<CountDown> mLevelUpTimer;
    int mLevelUpStep = -1;
    Ref<CountDown> mCoalTimer;
    int mCoalStep = -1;
    double mCoalDelivered = 0;
    Ref<CountDown> mAnnouncement;
};
