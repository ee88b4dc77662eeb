#pragma once

#include "region/tracks/TrackPath.h"
#include "system/basic/RootObject.h"

class FXElement;
class TrackConstruction;
class TrackManager;

/// One direction of a connection between two locations: its tiles, its state, its buy marker, and the server calls
/// that buy, finish and cancel it.
class TrackList final : public RootObject, public TrackStates {
public:
    TrackList(TrackManager& manager, std::string origin, std::string destination, TrackPath path);

    const std::string& getOrigin() const { return mOrigin; }
    const std::string& getDestination() const { return mDestination; }
    Ref<TrackList> getInverse() const;
    bool equals(const TrackList& other) const { return mOrigin == other.mOrigin && mDestination == other.mDestination; }

    const TrackPath& path() const { return mPath; }
    const std::vector<Rail>& vecTiles() const { return mPath.vecTiles(); }
    /// In tiles.
    int getLength() const { return mPath.getLength(); }
    Point getPosOnTrack(double fraction) const { return mPath.getPosOnTrack(fraction); }

    int getState() const { return mState; }
    bool isBuilding() const { return mState == STATE_BUILDING; }
    /// With `both`, the other direction follows.
    void setState(int value, bool both = false);
    /// Back to locked, without marker or animation.
    void reset();
    /// The buy marker, which only one of the two directions has.
    const Ref<FXElement>& getMarker() const { return mMarker; }

    /// `instant` leaves the animation out, for a callback that finishes the track at once.
    void buy(const Callback<>& callback = {}, bool instant = false);
    void finish();
    void cancel();

    void startBuildAnimation(int durationMs, double progress = 0);
    /// The running animation, with its duration and start; else null.
    const Ref<TrackConstruction>& countdown() const { return mConstruction; }

    void dispose() override;

private:
    void onFinished();
    void onCancelled();
    void onBuilt();
    void becomeOwned();
    void reportCityQuest() const;
    void showBuyMarker();
    void removeBuyMarker();
    Value markerData() const;

    Weak<TrackManager> mManager;
    std::string mOrigin;
    std::string mDestination;
    TrackPath mPath;
    int mState = STATE_LOCKED;
    Ref<FXElement> mMarker;
    Ref<TrackConstruction> mConstruction;
};
