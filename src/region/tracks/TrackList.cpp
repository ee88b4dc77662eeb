/*
 * Takes one direction of a connection through locked, buyable, building and owned. Server answers
 * and the end of the build animation drive the changes, and `setState` passes them on to the
 * tiles, the pathfinder, the reached places and the other direction. A finished server call and an
 * animation that runs out meet in `becomeOwned`, which then lets the manager offer the tracks that
 * have come within reach.
 */
#include "region/tracks/TrackList.h"

#include "base/Numbers.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/interfaces/IGameHud.h"
#include "manager/quest/QuestController.h"
#include "region/Region2D.h"
#include "region/layer/FXRailBuyLayer.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/Pathfinder.h"
#include "region/tracks/TrackConstruction.h"
#include "region/tracks/TrackManager.h"
#include "region/trains/FXRegion.h"

namespace {

/// Null without a map.
Ref<FXRailBuyLayer> railBuyLayer() {
    const auto map = core()->region2D();
    return map && map->getFX() ? map->getFX()->getRailButtonLayer() : nullptr;
}

} // namespace

TrackList::TrackList(TrackManager& manager, std::string origin, std::string destination, TrackPath path)
    : TrackConnection(std::move(origin), std::move(destination), std::move(path)), mManager(&manager) {}

Ref<TrackList> TrackList::getInverse() const {
    return mManager->getConnection(mDestination, mOrigin);
}

// The tiles are told only of a change, but the rest runs on every call, so setting buyable again
// retries a marker that could not be shown before. The other direction is set without `both`,
// which ends the mutual calls and keeps it from asking for a marker of its own.
void TrackList::setState(int value, bool both) {
    if (std::exchange(mState, value) != value)
        mManager->setState(mPath, value);
    if (mState == STATE_BUYABLE && both) {
        showBuyMarker();
    } else if (mState == STATE_OWNED) {
        // One call covers both directions in the pathfinder, and connecting a place twice does no
        // harm, so it does not matter that the other direction repeats this.
        core()->pathfinder()->setConnectionState(mOrigin, mDestination, STATE_OWNED);
        mManager->addConnectLocation(mOrigin);
        mManager->addConnectLocation(mDestination);
    }
    if (const auto inverse = both ? getInverse() : nullptr)
        inverse->setState(value);
}

void TrackList::reset() {
    mConstruction = kill(mConstruction);
    removeBuyMarker();
    setState(STATE_LOCKED);
    // `setState` tells the pathfinder only of owned tracks, so the lock has to be passed on here,
    // or routes would still use the edge.
    core()->pathfinder()->setConnectionState(mOrigin, mDestination, STATE_LOCKED);
}

Value TrackList::markerData() const {
    return Value::record({{"origin", mOrigin}, {"destination", mDestination}});
}

void TrackList::showBuyMarker() {
    const auto layer = railBuyLayer();
    const auto inverse = getInverse();
    const auto hud = core()->hud();
    // With a marker on either direction or a build running on this one, no second marker appears.
    // It also needs the other direction to exist.
    if (!layer || mMarker || mConstruction || !inverse || inverse->getMarker() || (hud && hud->isWoPMode()))
        return;
    const Point middle = getPosOnTrack(0.5);
    mMarker = layer->addRailButton(middle.x, middle.y, markerData());
}

void TrackList::removeBuyMarker() {
    if (const auto layer = mMarker ? railBuyLayer() : nullptr)
        layer->removeItem(mMarker);
    mMarker = kill(mMarker);
}

void TrackList::buy(const Callback<>& callback, bool instant) {
    // Runs once the server has answered. The state is written directly, so neither the tiles nor
    // the other direction hear of it; `updateBuyMarkers` therefore asks the inverse whether it is
    // building. The callback comes last and finds the track in the building state, as a caller
    // that finishes it at once needs.
    const auto onBought = [this, callback, instant](const DataObject& answer) {
        removeBuyMarker();
        mState = STATE_BUILDING;
        mManager->dispatchEvent(TrackManager::TRACK_UPDATE, this);
        if (!instant)
            startBuildAnimation(answer.value["BuildDuration"].toInt() * MS_PER_SECOND);
        callback();
    };
    serverCall("Rail", "buy", {mOrigin, mDestination}, {this, onBought});
}

void TrackList::finish() {
    serverCall("Rail", "finish", {mOrigin, mDestination}, {this, &TrackList::onFinished});
}

void TrackList::onFinished() {
    removeBuyMarker();
    becomeOwned();
    mManager->dispatchEvent(TrackManager::TRACK_UPDATE, this);
    core()->dispatchEvent(CoreEvents::EVENT_TRACK_BUILDING_FINISHED, this);
    reportCityQuest();
}

// Reached when the animation's time is up, without a server call. Unlike `onFinished`, it sends no
// `TRACK_UPDATE` and reports no quest step.
void TrackList::onBuilt() {
    becomeOwned();
    core()->dispatchEvent(CoreEvents::EVENT_TRACK_BUILDING_FINISHED, this);
}

// The order matters: `setState` connects both ends first, and `updateBuyMarkers` then offers the
// tracks that leave them.
void TrackList::becomeOwned() {
    mConstruction = kill(mConstruction);
    setState(STATE_OWNED, true);
    mManager->updateBuyMarkers();
    core()->objectManager()->resetConnections();
}

// Goes on only if a city lies at one end of this track. After that, one connected city of
// sufficient level solves the step, even if it lies elsewhere in the network.
void TrackList::reportCityQuest() const {
    const auto quests = core()->questCtrl();
    const auto objects = core()->objectManager();
    if (!quests || quests->isStepFinished(QuestSteps::CITY_CONNECTED) ||
        (!objects->getCity(mOrigin) && !objects->getCity(mDestination)))
        return;
    for (const Ref<City>& city : objects->getConnectedCities()) {
        if (city->level() >= City::PASSENGER_LEVEL)
            return quests->solveStepQuest(QuestSteps::CITY_CONNECTED);
    }
}

void TrackList::cancel() {
    serverCall("Rail", "cancel", {mOrigin, mDestination}, {this, &TrackList::onCancelled});
}

void TrackList::onCancelled() {
    // The animation must be gone before the state changes, since `showBuyMarker` refuses a marker
    // while one is set.
    mConstruction = kill(mConstruction);
    setState(STATE_BUYABLE, true);
    mManager->dispatchEvent(TrackManager::TRACK_UPDATE, this);
}

void TrackList::startBuildAnimation(int durationMs, double progress) {
    // An earlier animation is stopped first, or two would draw the same path and both would report
    // its end.
    kill(mConstruction);
    mConstruction = make<TrackConstruction>(TrackConstruction::Setup{.tiles = mManager.lock(),
                                                                     .path = mPath,
                                                                     .markerLayer = railBuyLayer(),
                                                                     .markerData = markerData(),
                                                                     .durationMs = durationMs,
                                                                     .progress = progress,
                                                                     .onFinished = {this, &TrackList::onBuilt}});
}

void TrackList::dispose() {
    mConstruction = kill(mConstruction);
    removeBuyMarker();
    RootObject::dispose();
}
