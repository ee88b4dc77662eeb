/*
 * Keeps the network of the shown player in step with the server's records. Connections are added
 * beforehand, between objects that are registered already; a load then locks them all, applies the
 * records and works out what can be bought. Owned tracks report their ends back through
 * `addConnectLocation`, and those reached places decide which further tracks `updateBuyMarkers`
 * offers.
 */
#include "region/tracks/TrackManager.h"

#include "base/Numbers.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/GameManager.h"
#include "region/effects/FOW.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrackList.h"
#include "system/network/ServerInterface.h"

namespace {

void redrawFog() {
    if (const auto fog = core()->fow())
        fog->invalidate();
}

} // namespace

int TrackManager::era() const {
    return core()->gameManager()->getEra();
}

void TrackManager::addConnection(const std::string& origin, const std::string& destination, const MapData& map) {
    // The path is traced inside the callback, so a known pair throws before that work is done.
    mConnections.add(origin, destination, [&] {
        const auto objects = core()->objectManager();
        auto path =
            TrackPath::trace(map, objects->getObject(origin)->getIndex(), objects->getObject(destination)->getIndex());
        return make<TrackList>(*this, origin, destination, std::move(path));
    });
}

Ref<TrackList> TrackManager::getConnection(std::string_view origin, std::string_view destination) const {
    return mConnections.find(origin, destination);
}

void TrackManager::init(const Request& request, const Callback<>& callback) {
    // `isFirst` is copied because the request may be gone when the answer arrives. The
    // competitions are registered after the tracks are in place, and not again if they exist.
    const auto onTracks = [this, isFirst = request.init, callback](const DataObject& answer) {
        applyTracks(answer.value);
        if (isFirst && !core()->tenderingManager())
            core()->registerAndInit(CtrlTypes::TENDERING_MANAGER, make<TenderingManager>());
        callback();
    };
    ServerInterface::getInstance()->call("Rail", "getForUser", {request.userID}, {this, onTracks});
}

// Old places and states are cleared first, or the previous player's network would go on offering
// tracks. The markers wait until the last record is applied, because they depend on the places
// that the owned tracks reach.
void TrackManager::applyTracks(const Value& records) {
    resetTracks();
    for (const auto& [key, connection] : mConnections.all())
        connection->reset();
    for (const Value& record : records.items())
        applyRecord(record);
    core()->dispatchEvent(CoreEvents::EVENT_UPDATE_DEPOT);
    updateBuyMarkers();
    core()->objectManager()->resetConnections();
}

void TrackManager::applyRecord(const Value& record) {
    const auto connection = getConnection(record["FromId"].toString(), record["ToId"].toString());
    if (!connection)
        return;
    // The start counts in seconds relative to now, negative once past. A start of -30 with a
    // duration of 120 is still building, at a progress of 0.25; -120 with 60 gives -60 and is
    // owned. A sum of exactly 0 starts an animation that ends on its first tick. As a double, the
    // start also keeps the division below from dropping the fraction.
    const double start = record["ConstructionStart"].toInt();
    const int duration = record["ConstructionDuration"].toInt();
    if (start + duration < 0 || duration <= 0) {
        connection->setState(TrackList::STATE_OWNED, true);
    } else {
        connection->setState(TrackList::STATE_BUILDING, true);
        connection->startBuildAnimation(duration * MS_PER_SECOND, -start / duration);
    }
}

void TrackManager::addConnectLocation(const std::string& locationID) {
    if (const auto factory = core()->objectManager()->getFactory(locationID))
        mConnections.connectResource(factory->getType());
    mConnections.connect(locationID);
    redrawFog();
}

// One pass is enough, since a buyable track connects no new places.
void TrackManager::updateBuyMarkers() {
    for (const auto& [key, connection] : mConnections.all()) {
        if (connection->getState() == TrackList::STATE_OWNED || connection->isBuilding() ||
            !isConnected(connection->getOrigin()))
            continue;
        // Setting both directions would overwrite the state of an inverse that is being built, so
        // such a pair is left out.
        if (const auto inverse = connection->getInverse(); !inverse || !inverse->isBuilding())
            connection->setState(TrackList::STATE_BUYABLE, true);
    }
}

void TrackManager::resetTracks() {
    mConnections.disconnectAll();
    redrawFog();
}

void TrackManager::dispose() {
    // The connections go first, because a build animation that is still running calls `show` on
    // this object as it is disposed.
    mConnections.dispose();
    TrackTiles::dispose();
}
