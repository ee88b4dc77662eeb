#pragma once

#include "region/objects/AbstractObjectManager.h"

#include <optional>

struct GameModel;

/// The game's registry of cities and factories. It fetches what the server says about all of them (levels, ranks,
/// majorities, goods chaining) and passes game events and map options on to them.
class ObjectManager final : public AbstractObjectManager {
public:
    /// Seconds between unforced chaining requests.
    static constexpr int MIN_CHAINING_TIME = 20;
    /// A good has begun to be produced.
    static constexpr const char* EVENT_NEW_RESOURCE = "NEW_RESOURCE_ADD";

    /// Needs the world's properties. It never calls back.
    void init(const Value& data = {}, const Callback<>& onReady = {});

    void updateCities();
    void updateFactories();
    /// The town records of the last list, best first and with their "rank"; empty before it.
    const ValueList& getAllCitiesData() const { return mAllCitiesData; }

    /// Asks who holds the majority of the factories on revealed land.
    void updateMajorities();
    void getMajorityInvestment(const std::vector<std::string>& factoryIDs);

    /// Empty for an unknown GUID.
    std::string getObjectName(std::string_view id) const;
    std::vector<Ref<City>> getConnectedCities() const;
    std::vector<Ref<Factory>> getFactoriesByResourceId(int resourceId) const;

    /// Asks for the chaining if the shown player is a member of an association.
    void checkChaining();
    void callChaining(bool force = false);
    void updateChaining(const DataObject& data);

    void handleData(const GameModel& model);
    /// Takes every object's connected flag from the track manager.
    void resetConnections();
    void updateMapOptions(int type);

    void dispose() override;

private:
    void onCities(const DataObject& answer);
    void onFactories(const DataObject& answer);
    void onMajorities(const DataObject& answer);
    void activateResource(int resourceId);
    void dropChaining();

    std::optional<std::int64_t> mLastChainingUpdate;
    ValueList mAllCitiesData;
};
