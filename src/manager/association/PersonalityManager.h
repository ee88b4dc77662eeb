#pragma once

#include "system/basic/RootObject.h"

#include <map>

class PersonalityDataAuction;
class PersonalityDataOwn;
struct GameModel;

/// The worker auctions, and the workers that the player's association employs. Until it is started, and for a player
/// without an association, there are none of either.
class PersonalityManager final : public RootObject {
public:
    using AuctionCallback = Callback<const Ref<PersonalityDataAuction>&>;

    static constexpr int ANY_RESOURCE = -1;
    static constexpr int NO_EFFECT = -1;

    void init(const Value& data = {}, const Callback<>& onReady = {});
    /// The length of a worker's contract in seconds.
    static int personalityDuration();

    /// `type` is one of `PersonalityTypes`.
    bool hasPersonalityByType(int type) const;
    /// The sum of the workers' effects of that type, or `NO_EFFECT` when it is not above 0.
    int getPersonalityEffectByType(int type, int resourceType = ANY_RESOURCE) const;
    /// By personality id.
    const std::map<int, Ref<PersonalityDataOwn>>& getAllPersonalities() const { return mPersonalities; }
    int getPersonalityCount() const { return static_cast<int>(mPersonalities.size()); }

    const std::vector<Ref<PersonalityDataAuction>>& getAllAuction() const { return mAuctions; }
    Ref<PersonalityDataAuction> getAuction(std::string_view auctionID) const;
    /// The one that is open, else the soonest; null when all have ended.
    Ref<PersonalityDataAuction> getNextPersonalityAuction() const;

    void updatePersonalityManager(const Callback<>& cb = {});
    void updateAuction(const std::string& auctionID, const AuctionCallback& cb = {});
    void updateActiveAuction(const AuctionCallback& cb = {});
    void bidOnPersonality(const std::string& auctionID, int amount, const Callback<>& cb = {});
    void deletePersonality(int personalityID);

    /// Another member's bid or dismissal, or a change of the push connection.
    void handleData(const GameModel& model);
    void handleCorporation(const GameModel& model);

    void dispose() override;

private:
    void applyInformation(const Value& information);
    void hireWorkers(const Value& entries);
    void removePersonality(int personalityID);
    void announceBid(const PersonalityDataAuction& auction, int amount);
    void applyBid(const Value& bid);
    void onAuctionReady(Event& event);
    void onAuctionFinished(Event& event);
    void onPersonalityTimedOut(Event& event);
    void schedulePoll();
    void onPoll();

    std::vector<Ref<PersonalityDataAuction>> mAuctions;
    std::map<int, Ref<PersonalityDataOwn>> mPersonalities;
};
