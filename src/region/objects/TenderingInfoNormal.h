#pragma once

#include "region/objects/TenderingInfo.h"

class TenderingDataNormal;
class TenderingDataNormalParticipant;

/// How far the player has come in a delivery competition, in percent.
struct RaceProgress {
    /// Of the required amount, cut to a whole number.
    int delivered = 0;
    /// Of the competition's time, between 0 and 100.
    double time = 0;

    /// More of the time has passed than of the amount is delivered.
    bool isBehind() const { return time > delivered; }
};

RaceProgress raceProgress(int delivered, int required, int duration, int remaining);
/// A competition's seconds as minutes, with a fraction only where there is one: 150 gives "2.5".
std::string durationInMinutes(int seconds);

/// The panel of a delivery competition: the good, the task, and the player's progress once signed up. A tap signs the
/// player up for a running one.
class TenderingInfoNormal final : public TenderingInfo {
public:
    explicit TenderingInfoNormal(const Ref<TenderingDataNormal>& tendering);

private:
    void onCreate() override;
    void onTap() override;
    Ref<TenderingDataNormal> record() const;
    /// Null while the player is not among the participants.
    Ref<TenderingDataNormalParticipant> ownRecord() const;
    bool hasJoined() const;
    bool isRunning() const;
    void showTask();
    void showJoined();
    void showAmounts();
    void setClockColor();
    void showProgress();
    void onAccepted(Event& event);
    void onRecordUpdate();
    void onLanguageChange();
    void onAccomplished();
};
