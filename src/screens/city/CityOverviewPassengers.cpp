/*
 * Fills the passengers tab in two steps: title picture and list settings are set once the layout
 * is loaded, then a request to the server brings capacity, load and connections. The answer
 * rebuilds both lists, and one of its records can yield an arrival row, a departure row, both or
 * neither. A row carries its connection as data, which a later click reads back to open the
 * matching details. Waiting time and token count come from the city object and not from the
 * answer, so the two sources have to be brought together.
 */
#include "screens/city/CityOverviewPassengers.h"

#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/quest/QuestSteps.h"
#include "region/RegionUtils.h"
#include "region/objects/City.h"
#include "screens/city/AbstractPassengerDetails.h"
#include "screens/city/CityPassengerTransportsWaitingDetails.h"
#include "screens/city/PassengerConnectionData.h"
#include "screens/overlay/ScreenLoader.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"

#include <algorithm>

CityOverviewPassengers::CityOverviewPassengers(const Ref<City>& city)
    : AbstractCityOverview(city, "CityDetailsTabPassengers", "mCalculation"), mScreenLoader(make<ScreenLoader>()) {}

CityOverviewPassengers::~CityOverviewPassengers() = default;

void CityOverviewPassengers::onLoadComplete() {
    QuestSteps::report(QuestSteps::PASSENGERS_OPENED);
    // Two eras share a picture: eras 0 and 1 give 1, eras 2 and 3 give 2, and from era 4 on it
    // stays at 3.
    const int picture = std::clamp(core()->gameManager()->getEra() / 2, 0, 2) + 1;
    showTitlePicture("ImgTitlePassenger0" + std::to_string(picture) + "-640x128");
    for (const char* name : {"mLbArrival", "mLbDeparture"}) {
        require<FXListBox>(name)->setAllowSelection(true);
        // Lets the row already selected be chosen again, so that its details can be opened a
        // second time.
        require<FXListBox>(name)->setAllowSameSelection(true);
    }
    AbstractCityOverview::onLoadComplete();
    requestConnections();
}

void CityOverviewPassengers::requestConnections() {
    mScreenLoader->screenLoaderRequest("Location", "getPassengerScreen", {mCity->getID()},
                                       {this, &CityOverviewPassengers::onAnswer});
}

// While a city of passenger level has no passenger data, the answer is dropped and asked for anew.
// A city below that level goes on without the data, so the tab does not wait for something it may
// not get.
void CityOverviewPassengers::onAnswer(const DataObject& answer) {
    if (isClosing())
        return;
    // The city's own passengers come with its details, which the answer may have overtaken; a repeated call waits a
    // second before it goes out.
    if (!mCity->passengerData() && mCity->level() >= City::PASSENGER_LEVEL)
        return requestConnections();
    showPassengerBar();
    require("mTextCapacity")->setText(Locale::number(answer.value["Capacity"].toDouble()));
    // The answer holds a fraction and the bar takes percent: 0.45 becomes 45.
    require("mBarLoadUtilization")->setProgress(100 * answer.value["Utilisation"].toDouble());
    // Can be empty even here, since only the passenger data was checked above. The time is then a
    // dash and the token count 0.
    const auto& wait = mCity->waitTimeData();
    require("mWaitingTime")->setText(wait ? Locale::countdownWithoutHours(wait->getFinal()) : "-");
    // addConnection and addHints only append, so rows from an earlier fill would show twice
    // without this.
    for (const char* list : {"mLbArrival", "mLbDeparture"})
        require<FXListBox>(list)->clearData();
    for (const Value& record : answer.value["Connections"].items()) {
        // The two tests are independent: a record with 12 passengers from and 5 to the partner
        // gives a row in each list.
        if (PassengerConnectionData::isConnectionFrom(record, mCity->getID()))
            addConnection(make<PassengerConnectionData>(record, PassengerConnectionData::ARRIVAL_TYPE));
        if (PassengerConnectionData::isConnectionTo(record, mCity->getID()))
            addConnection(make<PassengerConnectionData>(record, PassengerConnectionData::DEPARTURE_TYPE));
    }
    addHints();
    showTokens(wait ? wait->getInstantLoadingTokens() : 0);
}

// Gets the count from the answer's handling and again from the waiting time details after a
// purchase, so the indicator follows without a new request.
void CityOverviewPassengers::showTokens(int count) {
    require("mBtWaitingTime.mIndicator")->setVisible(count > 0);
    require("mBtWaitingTime.mIndicator.mLabel")->setText(std::to_string(count));
}

void CityOverviewPassengers::onButtonClick(FXButton& button) {
    if (button.hasName("mBtWaitingTime"))
        addScreen(make<CityPassengerTransportsWaitingDetails>(
            mCity, Callback<int>{this, &CityOverviewPassengers::showTokens}));
    else
        AbstractCityOverview::onButtonClick(button);
}

void CityOverviewPassengers::addConnection(const Ref<PassengerConnectionData>& connection) {
    // The partner is looked up by id and may not be found; without it there is no name to show and
    // nothing to centre on.
    if (!connection->city())
        return;
    const bool arrives = connection->connectiontype() == PassengerConnectionData::ARRIVAL_TYPE;
    const Ref<FXElement> row = createElement(arrives ? "tUIContainerArrival" : "tUIContainerDeparture");
    row->require(arrives ? "mTextPassengersFrom" : "mTextPassengersTo")->setText(connection->city()->getName());
    row->require("mTextRevenue")->setText(Locale::currency(connection->revenue()));
    // The partner's id travels with the button, whose click this class passes on to the base
    // class.
    row->require("mBtCenter")->setData(Value::record({{"id", connection->city()->getID()}}));
    // onListBoxChange reads this back. A hint row has no connection and therefore opens nothing.
    row->setData(connection.get());
    // A trend of 0 leaves the image as the layout has it; departures never show one.
    if (arrives && connection->trend() != 0)
        row->require("mImgTendency")->setImage(connection->trend() > 0 ? "Shapes/ShpUp" : "Shapes/ShpDown");
    require<FXListBox>(arrives ? "mLbArrival" : "mLbDeparture")->addRow(row);
}

// Looks at the connected cities, not at the answer: one other city of passenger level is enough
// for no hint. Otherwise both lists get the same line, which tells a missing second city from
// cities whose level is too low.
void CityOverviewPassengers::addHints() {
    const std::vector<Ref<City>> cities = RegionUtils::getConnectedCities();
    const auto isPartner = [this](const auto& city) { return city != mCity && city->level() >= City::PASSENGER_LEVEL; };
    if (std::ranges::any_of(cities, isPartner))
        return;
    for (const char* list : {"mLbArrival", "mLbDeparture"}) {
        const Ref<FXElement> row = createElement("tUIContainerErrorMessage");
        row->require("mTextErrorMessage")
            ->setText(cities.size() < 2 ? "IDS_HINT_NO_SECOND_CITY_CONNECTED"
                                        : "IDS_PASSENGER_TRANSPORTS_CITY_LEVEL_LIMIT");
        require<FXListBox>(list)->addRow(row);
    }
}

void CityOverviewPassengers::onListBoxChange(FXListBox& list) {
    const Ref<FXElement> row = list.getSelectedRow();
    const auto connection = row ? row->data().as<PassengerConnectionData>() : nullptr;
    if (!connection)
        return;
    if (connection->connectiontype() == PassengerConnectionData::ARRIVAL_TYPE)
        addScreen(make<PassengerArrivalDetails>(connection, mCity));
    else
        addScreen(make<PassengerDepartureDetails>(connection, mCity));
}

void CityOverviewPassengers::dispose() {
    mScreenLoader = kill(mScreenLoader);
    AbstractCityOverview::dispose();
}
