#pragma once

#include "manager/competition/TenderingData.h"

#include <map>

/// One of the first place's rewards in a normal competition.
class TenderingDataNormalReward {
public:
    TenderingDataNormalReward(int type, int amount, int resourceID)
        : mType(type), mAmount(amount), mResourceID(resourceID) {}

    /// One of `ResourceTypes`.
    int getType() const { return mType; }
    int getAmount() const { return mAmount; }
    /// The competition's good, which a licence is for.
    int getResourceID() const { return mResourceID; }
    std::string getRewardText() const;
    std::string getRewardIcon() const;

private:
    int mType;
    int mAmount;
    int mResourceID;
};

/// A player's standing in a normal competition. It dispatches `TenderingData::EVENT_UPDATE` when that changes.
class TenderingDataNormalParticipant final : public RootObject {
public:
    explicit TenderingDataNormalParticipant(std::string userID) : mUserID(std::move(userID)) {}

    void update(const Value& data, int amount, int position);

    const std::string& getID() const { return mUserID; }
    bool hasAccepted() const { return mAccepted; }
    void setAccepted(bool accepted) { mAccepted = accepted; }
    /// No more than is required.
    int getAmount() const { return mAmount; }
    bool hasCompleted() const { return mData["Completed"].toBool(); }
    int getFinishTime() const { return mData["FinishedAt"].toInt(); }
    /// From 1.
    int getPosition() const { return mPosition; }

private:
    std::string mUserID;
    Value mData;
    bool mAccepted = false;
    int mAmount = 0;
    int mPosition = 0;
};

/// A race between players to deliver an amount of one good to one city.
class TenderingDataNormal final : public TenderingData {
public:
    using Participants = std::map<std::string, Ref<TenderingDataNormalParticipant>>;

    // The parameter of both is the record. The first comes with every answer in which the player has completed.
    static constexpr const char* EVENT_ACCOMPLISHED = "eventTenderingAccomplished";
    static constexpr const char* EVENT_ACCEPTED = "eventTenderingAccepted";

    explicit TenderingDataNormal(const Value& data);

    void update(const Value& data) override;
    /// The player has signed up.
    void accept();

    std::string getCityID() const { return mData["LocationId"].toString(); }
    int getResource() const { return mData["Resource"].toInt(); }
    int getRequireAmount() const { return mData["RequiredAmount"].toInt(); }
    std::string getWinner() const { return mData["Winner"].toString(); }
    /// By type, so money comes first and the special reward second.
    const std::vector<TenderingDataNormalReward>& getRewards() const { return mRewards; }
    /// The special reward's, or 0.
    int getType() const { return mRewards.size() < 2 ? 0 : mRewards[1].getType(); }

    /// By user id: those who have signed up, or all.
    Participants getParticipants(bool accepted = true) const;
    int getParticipantAmount(bool accepted) const { return static_cast<int>(getParticipants(accepted).size()); }
    /// Those who have signed up and not completed yet.
    int getActiveUsersAmount() const;
    /// The player's own standing, or null.
    Ref<TenderingDataNormalParticipant> getUserData() const;
    bool isAccepted() const { return getUserData() && getUserData()->hasAccepted(); }
    bool isFinished() const { return isAccepted() && getUserData()->hasCompleted(); }
    /// From 1; -1 unless the player has signed up.
    int getOwnPosition() const { return isAccepted() ? getUserData()->getPosition() : -1; }
    bool isOpenInCity(const std::string& cityID) const override { return cityID == getCityID() && !isFinished(); }

    void dispose() override;

private:
    void onActive() override;
    bool counts(const std::string&, int good) const override { return good == getResource(); }
    void doDeliverCall() override;

    std::vector<TenderingDataNormalReward> mRewards;
    Participants mParticipants;
};
