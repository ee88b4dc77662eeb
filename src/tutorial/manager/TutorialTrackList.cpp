/*
 * Turns a track's state into what the map shows and what the network knows. setState is the hub:
 * it redraws the tiles through the manager and then, depending on the state, starts the
 * construction, puts up the buy marker, or reports the track as owned to the path finder and the
 * manager. A finished construction comes back through onBuilt, which sets the owned state itself,
 * so that building leads to owning without help from the caller.
 */
#include "tutorial/manager/TutorialTrackList.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "region/objects/StaticObject.h"
#include "region/tracks/Pathfinder.h"
#include "region/tracks/TrackConstruction.h"
#include "region/trains/FXRegion.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialTrackManager.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapIconLayer.h"
#include "tutorial/steps/TutorialStepIds.h"

TutorialTrackList::TutorialTrackList(TutorialTrackManager& manager, std::string origin, std::string destination,
                                     TrackPath path)
    : TrackConnection(std::move(origin), std::move(destination), std::move(path)), mManager(&manager) {}

Ref<TutorialTrackList> TutorialTrackList::getInverse() const {
    return mManager->getConnection(mDestination, mOrigin);
}

void TutorialTrackList::show(bool visible) {
    mManager->TrackTiles::show(mPath, visible);
}

void TutorialTrackList::setState(int value, bool both) {
    // The new value is stored before anything else happens. Setting the same state again neither
    // redraws the tiles nor restarts a build.
    const bool entered = std::exchange(mState, value) != value;
    if (entered)
        mManager->setState(mPath, value);
    if (mState == STATE_BUILDING && entered) {
        mMarker = kill(mMarker);
        startBuildAnimation(TutorialProperties::TRACK_BUILD_TIME * MS_PER_SECOND);
    } else if (mState == STATE_BUYABLE && both && !mConstruction &&
               mManager->currentStep() >= TutorialStepIds::TRACK_OFFER) {
        // No change of state is asked for here: init sets BUYABLE without `both`, and
        // updateBuyMarkers repeats it with `both` to bring the marker.
        showBuyMarker();
    } else if (mState == STATE_OWNED) {
        // Runs even when the track was owned before, so that init can join the ends again after
        // resetTracks has cut them off.
        if (const Ref<Pathfinder> routes = mManager->pathfinder())
            routes->setConnectionState(mOrigin, mDestination, STATE_OWNED);
        mManager->addConnectLocation(mOrigin);
        mManager->addConnectLocation(mDestination);
    }
}

void TutorialTrackList::showBuyMarker() {
    if (mMarker) {
        mMarker->setVisible(true);
        return;
    }
    const Ref<TutorialMapIconLayer> layer = mManager->view()->iconLayer();
    if (!layer)
        return;
    const Point middle = getPosOnTrack(0.5);
    mMarker = layer->addTrackIcon(
        middle.x, middle.y, Value::record({{"origin", mOrigin}, {"destination", mDestination}, {"tl", Value(this)}}));
}

void TutorialTrackList::startBuildAnimation(int durationMs, double progress) {
    // Ends a construction still held from an earlier call before the new one takes its place.
    kill(mConstruction);
    const Ref<FXRegion> overlay = mManager->view()->getFX();
    mConstruction = make<TrackConstruction>(
        TrackConstruction::Setup{.tiles = mManager.lock(),
                                 .path = mPath,
                                 .markerLayer = overlay ? overlay->getTutorialLayer() : nullptr,
                                 .markerData = Value::record({{"origin", mOrigin}, {"destination", mDestination}}),
                                 .durationMs = durationMs,
                                 .progress = progress,
                                 .onFinished = {this, &TutorialTrackList::onBuilt}});
}

void TutorialTrackList::onBuilt() {
    // This is the construction's own callback, so the reference is only dropped here, not killed.
    mConstruction = nullptr;
    setState(STATE_OWNED, true);
    if (const auto destination = mManager->view()->tutorialObject(mDestination).as<StaticObject>())
        destination->setConnection(true);
}

void TutorialTrackList::dispose() {
    mConstruction = kill(mConstruction);
    mMarker = kill(mMarker);
    RootObject::dispose();
}
