#pragma once

#include "manager/competition/TenderingData.h"

#include <map>
#include <optional>

/// The bonus that the places of a city competition bring their cities. Places count from 0 here.
class TenderingDataCityReward {
public:
    /// One of `CityTenderingTypes`.
    explicit TenderingDataCityReward(int type) : mType(type) {}

    int getType() const { return mType; }
    std::string getTooltip(int place = 0) const;
    std::string getIcon(int place = 0) const;
    static std::string getMoneyIcon(int place = 0);
    /// The money bonus's factor that goes over its icon, as "×1.5"; empty for the other rewards and places.
    std::string getIconText(int place = 0) const;

private:
    int mType;
};

/// A city's standing in a city competition. It dispatches `TenderingData::EVENT_UPDATE` when that changes.
class TenderingDataCityParticipant final : public RootObject {
public:
    struct Supply {
        int resourceID = 0;
        int total = 0;
        /// In the last five minutes.
        int minutes = 0;
    };

    void update(const Value& data);

    const std::string& getID() const { return mID; }
    /// The least supplied good first.
    const std::vector<Supply>& getResourcesForListbox() const { return mSupplies; }
    std::vector<int> getResources() const;
    int getAmountTotal(int good) const { return supplyOf(good).total; }
    int getAmountFiveMin(int good) const { return supplyOf(good).minutes; }
    Supply getLowestResource() const { return mSupplies.empty() ? Supply() : mSupplies.front(); }
    /// The city's score.
    int getLowestResourceAmount() const { return getLowestResource().total; }
    int getHighestResourceAmount() const { return mSupplies.empty() ? 0 : mSupplies.back().total; }

private:
    Supply supplyOf(int good) const;

    std::string mID;
    std::vector<Supply> mSupplies;
};

/// A contest between cities, each of which scores with the good that it gets least of.
class TenderingDataCity final : public TenderingData {
public:
    using Participant = TenderingDataCityParticipant;

    explicit TenderingDataCity(const Value& data) : TenderingData(data), mReward(data["RewardType"].toInt()) {}

    void update(const Value& data) override;

    const TenderingDataCityReward& getReward() const { return mReward; }
    int getType() const { return mReward.getType(); }

    /// By city id.
    const std::map<std::string, Ref<Participant>>& getParticitpants() const { return mParticipants; }
    std::vector<std::string> getParticipantIDs() const;
    std::vector<Ref<Participant>> getParticipantsOrderedByPosition() const;
    /// The place counts from 1; null beyond the last.
    Ref<Participant> getParticipantByPosition(int place) const;
    /// From 0; -1 for a city that does not take part.
    int getPosition(const std::string& cityID) const;
    /// The cities' names in the order of their places.
    std::string getParticipantsAsText() const;
    std::vector<int> getRessourcesByCity(const std::string& cityID) const;
    std::optional<Participant::Supply> getLowestResourceByCity(const std::string& cityID) const;
    bool isOpenInCity(const std::string& cityID) const override { return mParticipants.contains(cityID); }

    void dispose() override;

private:
    void onActive() override;
    bool counts(const std::string& cityID, int good) const override;
    void doDeliverCall() override;

    TenderingDataCityReward mReward;
    std::map<std::string, Ref<Participant>> mParticipants;
};
