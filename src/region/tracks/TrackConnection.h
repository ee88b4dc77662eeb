#pragma once

#include "region/tracks/TrackPath.h"
#include "system/basic/RootObject.h"

class FXElement;
class TrackConstruction;

/// One direction of a connection between two locations, as a map shows and sells it: its ends, its tiles, its state,
/// the marker that offers it and its build. Who buys and builds it, and how, is the business of the class that derives.
class TrackConnection : public RootObject, public TrackStates {
public:
    const std::string& getOrigin() const { return mOrigin; }
    const std::string& getDestination() const { return mDestination; }

    const TrackPath& path() const { return mPath; }
    const std::vector<Rail>& vecTiles() const { return mPath.vecTiles(); }
    /// In tiles.
    int getLength() const { return mPath.getLength(); }
    Point getPosOnTrack(double fraction) const { return mPath.getPosOnTrack(fraction); }

    int getState() const { return mState; }
    bool isBuilding() const { return mState == STATE_BUILDING; }
    /// The buy marker; null while the track is not offered.
    const Ref<FXElement>& getMarker() const { return mMarker; }
    /// The running build, with its duration and start; else null.
    const Ref<TrackConstruction>& countdown() const { return mConstruction; }

protected:
    TrackConnection(std::string origin, std::string destination, TrackPath path)
        : mOrigin(std::move(origin)), mDestination(std::move(destination)), mPath(std::move(path)) {}

    std::string mOrigin;
    std::string mDestination;
    TrackPath mPath;
    int mState = STATE_LOCKED;
    Ref<FXElement> mMarker;
    Ref<TrackConstruction> mConstruction;
};
