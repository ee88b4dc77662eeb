/*
 * Turns a train's schedule into list rows, tinted rails and the estimate of a round trip. A
 * rebuild runs through updateScreen: it clears the old markers, tints and rows, tidies the model,
 * fills the list from it, watches the places of the stops and ends in updateSchedule, which asks
 * for fares and writes the texts. Place updates and fare answers that come later rewrite only the
 * texts and leave the rows alone. Subclasses change the course through the virtual hooks, and
 * nothing is drawn before onLoadComplete has found the list.
 */
#include "screens/train/schedule/AbstractScheduleTab.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/core/Core.h"
#include "manager/train/RouteProposal.h"
#include "manager/train/TrainManager.h"
#include "manager/train/TrainSchedule.h"
#include "region/Region2D.h"
#include "region/layer/FXRailBuyLayer.h"
#include "region/objects/City.h"
#include "region/trains/FXRegion.h"
#include "region/trains/FXScheduleLayer.h"
#include "region/trains/Train.h"
#include "region/trains/WaitingTrainLayer.h"
#include "screens/train/schedule/TrainScheduleListContainer.h"
#include "screens/train/schedule/TrainScheduleRailHighlight.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"

#include <algorithm>

// The parameter is moved into mTrainID, so the train and the model are looked up by the member.
// This relies on mTrainID being declared before mTrain and mSchedule.
AbstractScheduleTab::AbstractScheduleTab(const Ref<Screen>& screenContainer, std::string screenFile, std::string marker,
                                         std::string trainId)
    : AbstractTab(screenContainer, std::move(screenFile), std::move(marker)), mTrainID(std::move(trainId)),
      mTrain(core()->trainManager()->getTrain(mTrainID)), mSchedule(make<TrainSchedule>(mTrainID)),
      mRailHighlight(make<TrainScheduleRailHighlight>()) {}

AbstractScheduleTab::~AbstractScheduleTab() = default;

Ref<FXScheduleLayer> AbstractScheduleTab::scheduleLayer() {
    return core()->region2D()->getFX()->getScheduleLayer();
}

void AbstractScheduleTab::showMapMarkers(bool tracks, bool waitingTrains) {
    const Ref<FXRegion> layers = core()->region2D()->getFX();
    layers->getRailButtonLayer()->setVisible(tracks);
    // Zoomed out, the map keeps the waiting trains hidden until it shows its details again.
    layers->getWaitingTrainLayer()->setVisible(waitingTrains && core()->region2D()->showsDetails());
}

void AbstractScheduleTab::onLoadComplete() {
    AbstractTab::onLoadComplete();
    mLb = require<FXListBox>("mLbSchedule");
}

void AbstractScheduleTab::loadSchedule() {
    // The new model is in place before the old one is killed, so mSchedule does not point to a
    // dying model at any moment.
    kill(std::exchange(mSchedule, make<TrainSchedule>(mTrainID)));
}

void AbstractScheduleTab::updateByEvent(const Value& data) {
    const Ref<Train> train = data["train"].as<Train>();
    if (!train)
        return;
    mTrain = train;
    // loadSchedule makes the model from this id, so the id has to change first.
    mTrainID = train->getID();
    loadSchedule();
    // A hidden tab only swaps its model; its list keeps the old rows until the next updateScreen.
    if (getShowTab())
        updateScreen();
}

// The list

void AbstractScheduleTab::updateScreen(const GameModel&) {
    // The list is null before the layout has loaded and again after dispose, so early and late
    // calls end here.
    if (!mLb)
        return;
    mRailHighlight->removeAllHighlights();
    scheduleLayer()->clearStations();
    scheduleLayer()->clearSelectors();
    mLb->clearData();
    // A schedule whose places are all merely passed counts as empty. Clearing it lets addListLead
    // show the free slots instead of leaving the list blank.
    if (std::ranges::none_of(mSchedule->entries(), [](const auto& stop) { return stop->hasBusiness(); }))
        mSchedule->clear();
    // Has to happen before the rows are made, as they are built from the model's entries. The
    // editor keeps the stops as they were entered.
    if (!isEditor() && mTrain->isPassengerTrain())
        mSchedule->splitPassengerLoop();
    addListLead();
    addStopRows();
    watchStops();
    updateSchedule();
}

void AbstractScheduleTab::addListLead() {
    if (mSchedule->length() == 0)
        TrainScheduleListContainer::addFreeSlots(*this, *mLb);
}

// Both the rank and `previous` advance only at stops that get a row. With A loading, B merely
// passed and C unloading, the rows are numbered 1 and 2, and a single highlight runs from A to C.
// A second stop in a row at the same place gets no row unless it handles passengers.
void AbstractScheduleTab::addStopRows() {
    int rank = 0;
    Ref<TrainScheduleEntry> previous;
    for (const Ref<TrainScheduleEntry>& stop : mSchedule->entries()) {
        const bool repeatsPlace = previous && previous->getLocation() == stop->getLocation();
        if (!stop->hasBusiness() || (repeatsPlace && !stop->getResources().contains(ResourceIDs::PASSENGERS)))
            continue;
        mLb->add(make<TrainScheduleListContainer>(getLocalLibrary(), stop, ++rank, isEditor()));
        if (previous)
            mRailHighlight->updateHighlight(previous->getLocation(), stop->getLocation());
        previous = stop;
    }
}

std::vector<Ref<TrainScheduleListContainer>> AbstractScheduleTab::stopRows() const {
    std::vector<Ref<TrainScheduleListContainer>> rows;
    for (const Ref<FXElement>& entry : mLb->getRows()) {
        // The list can also hold rows that are no stops, such as the head that a subclass adds;
        // the cast leaves them out.
        if (const auto row = entry.as<TrainScheduleListContainer>())
            rows.push_back(row);
    }
    return rows;
}

Ref<TrainScheduleListContainer> AbstractScheduleTab::lastStopRow() const {
    return mLb->getRow(mLb->getNumRows() - 1).as<TrainScheduleListContainer>();
}

void AbstractScheduleTab::onButtonClick(FXButton& button) {
    if (button.hasName("tContainerTrain"))
        core()->region2D()->centerOnObject(button.data()["mapObject"].as<MapObject>(), false, true, true);
    AbstractTab::onButtonClick(button);
}

// The estimate

/// Prices and waits arrive after the model has been made.
void AbstractScheduleTab::watchStops() {
    const Listener listener{this, &AbstractScheduleTab::onStopUpdated};
    // Drops the listeners of the previous rebuild before adding new ones. Otherwise places that
    // have left the schedule would go on triggering updates.
    for (const Ref<EventDispatcher>& place : std::exchange(mWatchedPlaces, {}))
        releaseEventListener(place, MapObject::UPDATE_EVENT, listener);
    for (const Ref<TrainScheduleEntry>& stop : mSchedule->entries()) {
        if (const Ref<MapObject>& place = stop->getMapObject(); place && stop->hasBusiness()) {
            registerEventListener(place, MapObject::UPDATE_EVENT, listener);
            mWatchedPlaces.push_back(place);
        }
    }
}

void AbstractScheduleTab::onStopUpdated() {
    // The stops take over the new state of their places first, because the estimate is calculated
    // from them.
    for (const Ref<TrainScheduleEntry>& stop : mSchedule->entries())
        stop->onMapObjectUpdate();
    updateText();
}

void AbstractScheduleTab::updateSchedule() {
    requestFares();
    updateText();
}

void AbstractScheduleTab::updateText() {
    // A single stop makes no round trip: the times then show zeros and the profit shows the
    // subclass's text.
    const bool isLoop = mSchedule->length() > 1;
    const TrainSchedule::Estimate trip = isLoop ? mSchedule->calcOverallResult() : TrainSchedule::Estimate();
    // For passengers the profit comes from the fares, while the travel time still comes from the
    // trip.
    const double profit = mTrain->isPassengerTrain() ? calcPassengerProfit() : trip.profit;
    require("mTextOverallTime")->setText(isLoop ? Locale::countdown(toInt32(trip.time)) : "00:00:00");
    require("mTextWaitingTime")->setText(isLoop ? Locale::countdown(toInt32(trip.wait)) : "00:00:00");
    require("mTextProfit")->setText(isLoop ? Locale::currency(profitPerHour(profit, trip.time)) : noProfitText());
}

std::vector<std::pair<std::string, std::string>> AbstractScheduleTab::passengerLegs() const {
    std::vector<std::pair<std::string, std::string>> legs;
    Ref<TrainScheduleEntry> previous;
    for (const Ref<TrainScheduleEntry>& stop : mSchedule->entries()) {
        if (!stop->getResources().contains(ResourceIDs::PASSENGERS))
            continue;
        // Pairs each passenger stop with the next one, ignoring stops without passengers in
        // between. If A boards, B boards and C sets down, only B to C becomes a leg, since nobody
        // alights at B.
        if (previous && previous->transferOf(ResourceIDs::PASSENGERS).load > 0 &&
            stop->transferOf(ResourceIDs::PASSENGERS).unload > 0)
            legs.emplace_back(previous->getLocation(), stop->getLocation());
        previous = stop;
    }
    return legs;
}

void AbstractScheduleTab::requestFares() {
    for (const auto& leg : passengerLegs()) {
        // The destination is copied into the callback, as the answer comes after the loop has
        // ended. One answer lists the fares from several origins, and each answer refreshes the
        // estimate, which so grows step by step.
        const auto onAnswer = [this, destination = leg.second](const DataObject& answer) {
            const Value connections = answer.value["Connections"];
            for (const Value& connection : connections.items())
                mFares[destination][connection["Id"].toString()] = connection["PriceFrom"].toDouble();
            updateText();
        };
        serverCall("Location", "getPassengerScreen", {leg.second}, {this, onAnswer});
    }
}

double AbstractScheduleTab::calcPassengerProfit() {
    double fares = 0;
    // A fare that has not arrived yet is created here as 0. With fares of 100 and 150 and 5
    // waggons the result is 1250, but 500 as long as only the first is known.
    for (const auto& [origin, destination] : passengerLegs())
        fares += mFares[destination][origin];
    return fares * mTrain->trainUpgrade()->maxNumWaggons();
}

void AbstractScheduleTab::dispose() {
    mRailHighlight = kill(mRailHighlight);
    mSchedule = kill(mSchedule);
    mTrain = nullptr;
    mLb = nullptr;
    mWatchedPlaces.clear();
    AbstractTab::dispose();
}
