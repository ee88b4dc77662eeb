#pragma once

#include "region/tracks/TrackConnection.h"

class TrackManager;

/// One direction of a connection between two locations of the game's map, with the server calls that buy, finish and
/// cancel it. Only one of the two directions has the buy marker.
class TrackList final : public TrackConnection {
public:
    TrackList(TrackManager& manager, std::string origin, std::string destination, TrackPath path);

    Ref<TrackList> getInverse() const;
    bool equals(const TrackList& other) const { return mOrigin == other.mOrigin && mDestination == other.mDestination; }

    /// With `both`, the other direction follows.
    void setState(int value, bool both = false);
    /// Back to locked, without marker or animation.
    void reset();

    /// `instant` leaves the animation out, for a callback that finishes the track at once.
    void buy(const Callback<>& callback = {}, bool instant = false);
    void finish();
    void cancel();

    void startBuildAnimation(int durationMs, double progress = 0);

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
};
