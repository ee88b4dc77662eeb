/*
 * Shows one passenger connection of a city and offers to send trains along it. The base fills the
 * fields that arrivals and departures share, once the layout has loaded, and the two subclasses
 * then add their own: the waiting passengers or the waiting time. The connection may lack a city,
 * in which case dashes stand in for its data. Both buttons open their screens over the parent.
 */
#include "screens/city/AbstractPassengerDetails.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/core/Core.h"
#include "manager/properties/IPropertyManager.h"
#include "region/objects/City.h"
#include "screens/city/AbstractPassengerRevenue.h"
#include "screens/city/PassengerConnectionData.h"
#include "screens/vehicles/multi/TrainsMultiAdopt.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

#include <algorithm>

AbstractPassengerDetails::AbstractPassengerDetails(const Ref<PassengerConnectionData>& connection,
                                                   const Ref<City>& mainCity, std::string_view layout)
    : mConnection(connection), mMainCity(mainCity) {
    loadXML(sharedLayout(layout));
}

AbstractPassengerDetails::~AbstractPassengerDetails() = default;

void AbstractPassengerDetails::onLoadComplete() {
    Screen::onLoadComplete();
    const Ref<City>& city = mConnection->city();
    require("mTextLine01")->setText(city ? city->getName() : "-");
    require("mTextLine02")->setText(city ? std::to_string(city->level()) : "-");
    // No train can be sent to a city that is not on the map.
    require("mBtAdopt")->setVisible(city != nullptr);
    // The same figure is read in two ways: as a share of the track's capacity when the property is
    // present, else as the number of passengers in the last hour. Label and format must change
    // together.
    const bool isCapacity = !core()->propertyManager()->Get("version").isNone();
    const double lastHour = mConnection->passengerLastHour();
    require("mTextLabelLine04")->setText(isCapacity ? "IDS_TRACK_CAPACITY" : "IDS_LAST_HOUR");
    require("mTextLine04")->setText(isCapacity ? Locale::percentage(lastHour) : Locale::number(lastHour));
    require("mBtPremium.mText")->setText(Locale::currency(mConnection->revenue()));
}

void AbstractPassengerDetails::onButtonClick(FXButton& button) {
    if (button.hasName("mBtPremium"))
        addSubScreen(make<AbstractPassengerRevenue>(mConnection->priceAll()), getParentScreen(), false);
    else if (button.hasName("mBtAdopt"))
        adoptConnection();
    Screen::onButtonClick(button);
}

void AbstractPassengerDetails::adoptConnection() {
    const bool isArrival = mConnection->connectiontype() == PassengerConnectionData::ARRIVAL_TYPE;
    // Needs a city. The button that leads here is hidden when there is none.
    const std::string& other = mConnection->city()->getID();
    // Trains run in the direction of the passengers. With main city A and other city B, an arrival
    // gives a schedule from B to A and a departure one from A to B.
    const std::string& from = isArrival ? other : mMainCity->getID();
    const std::string& to = isArrival ? mMainCity->getID() : other;
    // Each train moves its own waggon count; the rows only say where passengers board and alight.
    const ScheduleRows rows = {{from, {{ResourceIDs::PASSENGERS, {.load = 1}}}},
                               {to, {{ResourceIDs::PASSENGERS, {.unload = 1}}}}};
    addSubScreen(make<TrainsMultiAdopt>(nullptr, nullptr, rows), getParentScreen(), false);
}

void PassengerDepartureDetails::onLoadComplete() {
    AbstractPassengerDetails::onLoadComplete();
    const int amount = mConnection->storageAmount();
    const int limit = mConnection->storageLimit();
    // 30 passengers of 120 fill the bar to 25. The limit is raised to at least 1 for the division
    // only; the text below shows it unchanged.
    require("mBarPassengers")->setProgress(100.0 * amount / std::max(limit, 1));
    require("mBarPassengers")->setText(Locale::number(amount) + "/" + Locale::number(limit));
}

void PassengerArrivalDetails::onLoadComplete() {
    AbstractPassengerDetails::onLoadComplete();
    // A missing city and a city without a waiting time both end as an empty value, shown as a
    // dash.
    const auto wait = mConnection->city() ? mConnection->city()->waitTimeData() : std::nullopt;
    require("mWaitingTime")->setText(wait ? Locale::countdownWithoutHours(wait->getFinal()) : "-");
}
