#pragma once

#include "manager/core/AbstractCore.h"

class CoreErrors;
class SitterData;

/// The game's centre: the registry of its managers, the bus of its `CoreEvents`, and what outlives a restart.
class Core final : public AbstractCore {
public:
    static constexpr const char* SCENARIO_CLASSIC = "classic";
    static constexpr const char* SCENARIO_USA = "usa";
    static constexpr const char* SCENARIO_EUROPE = "europe";
    static constexpr const char* SCENARIO_DESKTOP = "desktop";

    static Ref<Core> getInstance();

    const std::string& scenarioType() const { return mScenarioType; }
    void setScenarioType(std::string type) { mScenarioType = std::move(type); }
    /// The folder of the scenario's own layouts, ending in a slash.
    std::string scenarioPath() const { return "scenarios/" + mScenarioType + "/"; }
    /// The folder of the layouts that all scenarios share.
    static std::string sharedType() { return "shared"; }
    const std::string& mapName() const { return mMapName; }
    void setMapName(std::string name) { mMapName = std::move(name); }

    /// Starts the managers in their order, and calls back once the HUD has loaded.
    void startInitialization(const Callback<>& onReady);
    /// Tears the running game down and runs the start flow again.
    void restartGame(bool isLogout = false);
    /// Blocks server calls and leaves the player the choice to log in again or to quit. Only while a game runs.
    void showFatalError(const std::string& text);
    /// Allows server calls again, unless a fatal error has blocked them.
    void resumeServerCalls();

    /// The current sitting, or the one that has just ended.
    Ref<SitterData> sitterData() const { return mSitterData; }
    bool isSitterMode() const;
    bool isReturnFromSitterMode() const;
    /// `right` is one of `SitterRights`. False when there is no sitting.
    bool hasSitterRights(int right) const;
    void startSitterMode(const Ref<SitterData>& sitting);
    void stopSitterMode();

    void trackEvent(std::string_view name, const Value& parameters = {});
    /// Reports a gold spend.
    void trackPurchase(std::string_view item, double cost, int quantity = 1);

    void dispose() override;

private:
    void init();
    void tearDownDisplay();

    std::string mScenarioType = SCENARIO_CLASSIC;
    std::string mMapName = "classic.dat";
    Ref<SitterData> mSitterData;
    /// Owns the start-up chain, and the listeners that route events, answers and errors while a game runs.
    Ref<RootObject> mRun;
    Weak<CoreErrors> mErrors;
};

inline Ref<Core> core() {
    return Core::getInstance();
}
