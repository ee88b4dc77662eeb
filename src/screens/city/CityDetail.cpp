/*
 * Shows one city at a time and keeps the map in step with it by centring on the city and
 * highlighting it. The constructor picks the city first, then loads the layout, at once or after a
 * server call when the city's data is missing or old. onLoadComplete leads to showCity, which
 * fills the title and builds a tab through showTab. The arrows and the chooser both end in
 * chooseCity, which swaps the city and runs showCity again without reloading the layout.
 * mSelectedConnCity is an index into mConnCities, which is filled once at construction.
 */
#include "screens/city/CityDetail.h"

#include "manager/core/Core.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "region/Region2D.h"
#include "region/RegionUtils.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/city/CityOverview.h"
#include "screens/city/CityOverviewEndgame.h"
#include "screens/city/CityOverviewPassengers.h"
#include "screens/controls/FilterScreen.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXButton.h"

#include <algorithm>

namespace {

constexpr int CITY_SCREEN_MAX_DATA_AGE_MS = 2000;

} // namespace

CityDetail::CityDetail(const std::string& cityID, int preselectedResource)
    : mPreselectedResource(preselectedResource), mConnCities(RegionUtils::getConnectedCities()) {
    mAllowPullToRefresh = true;
    // Must come before the next two steps, which both read mCity.
    setCity(core()->objectManager()->getCity(cityID));
    mCitiesToSwith = RegionUtils::getNearestCities(mCity);
    // A city that is not in the list leaves the index at 0, so stepping then starts from the first
    // connected city.
    if (const auto own = std::ranges::find(mConnCities, mCity); own != mConnCities.end())
        mSelectedConnCity = int(own - mConnCities.begin());

    // The data check comes first, so the age is asked only of a city that has data. The layout
    // waits for the answer because the tabs are built from the city's data.
    if (!mCity->data() || mCity->getDataAge() > CITY_SCREEN_MAX_DATA_AGE_MS)
        serverCall("Location", "get", {cityID}, {this, &CityDetail::loadLayout});
    else
        loadLayout();
}

CityDetail::~CityDetail() = default;

const std::string& CityDetail::cityID() const {
    return mCity->getID();
}

void CityDetail::loadLayout() {
    loadXML(sharedLayout("CityDetails"));
}

void CityDetail::setCity(const Ref<City>& city) {
    mCity = city;
    highlight(city);
    core()->region2D()->centerOnObject(city, false, true);
}

// At most one city is highlighted through this screen: the former one is switched off before the
// new one is stored. A null city just ends the highlight, which is how dispose() uses it.
void CityDetail::highlight(const Ref<City>& city) {
    if (mHighlightedCity && mHighlightedCity != city)
        mHighlightedCity->stopHighlight(true);
    mHighlightedCity = city;
    if (city)
        city->startHighlight(true);
}

void CityDetail::onLoadComplete() {
    Screen::onLoadComplete();
    for (const char* name : {"mBtPrevious", "mBtNext"})
        require(name)->setVisible(mConnCities.size() > 1);
    showCity();
}

void CityDetail::showCity() {
    require("mNavigationBar.mLabel")->setText(mCity->getName());
    core()->zarventhalSoundSystem()->playLocation(mCity->isMetropolis() ? "metropole" : "city");
    showTab(Tab::OVERVIEW);
    const bool hasPassengers =
        mCity->level() >= City::PASSENGER_LEVEL && mCity->isConnected() && !core()->gameOverlay()->isWoPMode();
    require("mBtPassengers")->setEnable(hasPassengers);
    require("mBtPassengers")->setClickable(hasPassengers);
}

void CityDetail::showTab(Tab tab) {
    mTab = tab;
    // The old tab goes before the new one is made, so two tabs never share the marker.
    kill(mCurrentTab);
    if (tab == Tab::PASSENGERS)
        mCurrentTab = make<CityOverviewPassengers>(mCity);
    else if (mCity->isMetropolis())
        mCurrentTab = make<CityOverviewEndgame>(mCity, mPreselectedResource);
    else
        mCurrentTab = make<CityOverview>(mCity);
    require("mMarkerTab")->addChild(mCurrentTab);

    for (const auto& [name, own] : {std::pair("mBtOverview", Tab::OVERVIEW), {"mBtPassengers", Tab::PASSENGERS}}) {
        const Ref<FXElement> button = require(name);
        // The state is released before it is changed, and only the button of the open tab is fixed
        // again. A disabled button keeps the look it has.
        button->setFixedState(false);
        if (button->enabled())
            button->setState(own == tab ? "selected" : "default");
        button->setFixedState(own == tab);
    }
}

void CityDetail::refresh() {
    Screen::refresh();
    // Rebuilding the tab would pull it away from under a screen opened on it or from behind the
    // open chooser, so both hold the refresh back.
    if (!mCurrentTab->hasActiveScreen() && (!mConnFilterScreen || mConnFilterScreen->isClosing()))
        showTab(mTab);
}

void CityDetail::switchToNextCity() {
    if (mCitiesToSwith.empty())
        return;
    // The position starts at -1, so the first call takes entry 0; with three cities the calls give
    // 0, 1, 2, 0.
    mSwitchPosition = (mSwitchPosition + 1) % int(mCitiesToSwith.size());
    const Ref<City> city = mCitiesToSwith[mSwitchPosition];
    highlight(city);
    core()->region2D()->centerOnObject(city, false, true, true);
}

void CityDetail::onButtonClick(FXButton& button) {
    const int cities = int(mConnCities.size());
    if (button.hasName("mBtPrevious") && cities > 1)
        chooseCity((mSelectedConnCity + cities - 1) % cities);
    else if (button.hasName("mBtNext") && cities > 1)
        chooseCity((mSelectedConnCity + 1) % cities);
    else if (button.hasName("mBtOverview"))
        showTab(Tab::OVERVIEW);
    else if (button.hasName("mBtPassengers"))
        showTab(Tab::PASSENGERS);
    Screen::onButtonClick(button);
}

void CityDetail::onElementClick(FXElement& element) {
    const bool isName = element.hasName("mLabel") && element.parent()->hasName("mNavigationBar");
    Screen::onElementClick(element);
    if (isName && mConnCities.size() > 1)
        openChooser();
}

void CityDetail::openChooser() {
    ValueList items;
    for (const Ref<City>& city : mConnCities)
        items.push_back(Value::record({{"label", city->getName()}, {"position", items.size()}}));
    kill(mConnFilterScreen);
    mConnFilterScreen = make<FilterScreen>();
    mConnFilterScreen->setItems(std::move(items));
    mConnFilterScreen->setDefaultItem(mSelectedConnCity);
    registerEventListener(mConnFilterScreen, FilterScreen::ITEM_IS_CHOSEN, {this, &CityDetail::onCityChosen});
    addChild(mConnFilterScreen);
}

void CityDetail::onCityChosen(Event& event) {
    chooseCity(event.getParam()["position"].toInt());
    mConnFilterScreen = kill(mConnFilterScreen);
}

void CityDetail::chooseCity(int index) {
    mSelectedConnCity = index;
    if (mConnCities[index] == mCity)
        return;
    // The preselected good was meant for the city the screen was opened with, so it must not carry
    // over to another metropolis.
    mPreselectedResource = -1;
    setCity(mConnCities[index]);
    showCity();
    core()->region2D()->setCamTarget(mCity);
}

void CityDetail::dispose() {
    mConnFilterScreen = kill(mConnFilterScreen);
    mCurrentTab = kill(mCurrentTab);
    highlight({});
    Screen::dispose();
}
