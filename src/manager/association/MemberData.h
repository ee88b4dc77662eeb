#pragma once

#include "system/basic/RootObject.h"
#include "utils/timer/ArrivalTime.h"

struct GameModel;

/// One member of the player's association, or an applicant. Every full answer makes new ones.
class MemberData final : public RootObject {
public:
    static constexpr const char* EVENT_UPDATE_DATA = "eventUpdateData";
    /// As an investment time: has not donated at this level.
    static constexpr int NO_INVESTMENT = 1;

    explicit MemberData(const Value& entry) { updateData(entry); }

    /// What the entry leaves out or gives as 0 stays as it is.
    void updateData(const Value& entry);
    /// Takes the prestige of the member's updated card.
    void handleData(const GameModel& model);

    const std::string& getID() const { return mID; }
    /// One of `CorporationTitles`.
    int getTitle() const { return mTitle; }
    void setTitle(int title);
    int getPrestige() const { return mPrestige; }
    int getPrestigeLastDay() const { return mPrestigeLastDay; }

    bool hasInvested() const { return mHasInvested; }
    void setInvestmentTime(int seconds);
    /// A sort key: larger for an earlier donation.
    int investTime() const { return mInvestSetTime.secondsUntil(-mInvestTime); }

private:
    std::string mID;
    int mTitle = 0;
    int mInvestTime = NO_INVESTMENT;
    ArrivalTime mInvestSetTime;
    int mPrestige = 0;
    int mPrestigeLastDay = 0;
    bool mHasInvested = false;
};
