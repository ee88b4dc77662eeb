#pragma once

#include "system/basic/RootObject.h"

class TenderingData;
class TenderingDataCity;
class TenderingDataNormal;
class TimerObject;

/// Keeps the competitions that the player can see, and announces on `Core` what happens to them.
/// A competition that an answer no longer lists is kept.
class TenderingManager final : public RootObject {
public:
    /// The start-of-game screens wait for the first list.
    void init(const Value& data = {}, const Callback<>& onReady = {});

    void updateAllTenderings(const Callback<>& cb = {});
    void updateCityTenderings(const Callback<>& cb = {});
    void updateTenderingByID(const std::string& id, const Callback<>& cb = {});
    void updateCityTenderingByID(const std::string& id, const Callback<>& cb = {});
    /// Signs the player up. `withMtx`: for gold, which the caller has had confirmed.
    void acceptTendering(const std::string& id, bool withMtx, const Callback<>& cb = {});

    /// The city competitions, then the normal ones.
    std::vector<Ref<TenderingData>> getAllTenderings() const;
    std::vector<Ref<TenderingData>> getActiveTenderings() const;
    const std::vector<Ref<TenderingDataCity>>& getTenderingsCity() const { return mTenderingsCity; }
    const std::vector<Ref<TenderingDataNormal>>& getTenderingsNormal() const { return mTenderingsNormal; }
    // Null when there is none.
    Ref<TenderingData> getTendering(std::string_view id) const;
    Ref<TenderingDataCity> getTenderingCity(std::string_view id) const;
    Ref<TenderingDataNormal> getTenderingNormal(std::string_view id) const;
    /// Of the city's announced and running competitions that the player has not finished, the one that ends first.
    Ref<TenderingData> getNextTenderingForCity(const std::string& cityID) const;

    /// The share of the first place's reward; the place counts from 1.
    static int getRewardForPlace(int amount, int place);
    /// The factor of a city's bonus; the place counts from 0.
    static double getCityTenderingRewards(int type, int place);

    void clear();
    void dispose() override;

private:
    static constexpr int CITY_DELAY = 2000;
    static constexpr int UPDATE_INTERVAL_MS = 600'000;

    /// True when there was a new one.
    template <class Record> bool merge(std::vector<Ref<Record>>& records, const Value& entries);
    void follow(const Ref<TenderingData>& record);
    void refresh(const Ref<TenderingData>& record, const Value& entry, const Callback<>& cb);
    void onFinish(Event& event);
    void onAccomplished(Event& event);

    std::vector<Ref<TenderingDataNormal>> mTenderingsNormal;
    std::vector<Ref<TenderingDataCity>> mTenderingsCity;
    Ref<TimerObject> mUpdateTimer;
};
