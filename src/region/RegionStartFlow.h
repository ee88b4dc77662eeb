#pragma once

#include "region/AbstractRegion.h"
#include "system/network/DataObject.h"

class CityIconsLayerStartFlow;
class CityStartFlow;

/// The map on which a new player picks a home town: land and cities, and nothing that moves.
class RegionStartFlow final : public AbstractRegion {
public:
    /// The town list has arrived; the parameter is the list of the cities.
    static constexpr const char* CITIES_READY = "CITIES_READY";
    /// The parameter is the city that was tapped.
    static constexpr const char* CITY_SELECTED = "CITY_SELECTED";

    /// The two events are dispatched on `controller`.
    RegionStartFlow(const std::string& appUrl, const std::string& scenarioType, const Ref<EventDispatcher>& controller);

    void setTownPackageName(std::string name) { mTownPackageName = std::move(name); }
    /// In the order of the map file.
    const std::vector<Ref<CityStartFlow>>& cities() const { return mCities; }

    void click(double stageX, double stageY) override;
    Ref<MapObject> getObjectAt(double stageX, double stageY) const override;
    void dispose() override;

private:
    void onReady() override;
    void onTowns(const DataObject& answer);
    CameraLimits calculateLimits() const override;
    double sideShift() const override;
    void onScaleChanged() override;

    Weak<EventDispatcher> mController;
    std::string mTownPackageName;
    std::vector<Ref<CityStartFlow>> mCities;
    Ref<CityIconsLayerStartFlow> mLabels;
};
