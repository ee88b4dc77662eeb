#pragma once

#include "screens/base/Screen.h"

class AbstractCityOverview;
class City;
class FilterScreen;

/// The screen of a city: one tab at a time, and a way to step through the cities on the player's tracks.
class CityDetail final : public Screen {
public:
    /// A metropolis chooses `preselectedResource` on its board first.
    explicit CityDetail(const std::string& cityID, int preselectedResource = -1);
    ~CityDetail() override;

    const std::string& cityID() const;
    /// Moves the map on to the next nearest city. The screen keeps its own.
    void switchToNextCity();

    void onButtonClick(FXButton& button) override;
    void onElementClick(FXElement& element) override;
    void dispose() override;

private:
    enum class Tab { OVERVIEW, PASSENGERS };

    void onLoadComplete() override;
    void refresh() override;
    void loadLayout();
    void setCity(const Ref<City>& city);
    void highlight(const Ref<City>& city);
    void showCity();
    void showTab(Tab tab);
    void openChooser();
    void onCityChosen(Event& event);
    void chooseCity(int index);

    Ref<City> mCity;
    Ref<City> mHighlightedCity;
    Tab mTab = Tab::OVERVIEW;
    int mPreselectedResource;
    Ref<AbstractCityOverview> mCurrentTab;
    std::vector<Ref<City>> mCitiesToSwith;
    int mSwitchPosition = -1;
    std::vector<Ref<City>> mConnCities;
    int mSelectedConnCity = 0;
    Ref<FilterScreen> mConnFilterScreen;
};
