#pragma once

#include "region/tracks/TrackPath.h"
#include "system/basic/RootObject.h"

class FXElement;
class TrackConstruction;
class TutorialTrackManager;

/// One direction of a track of the tutorial's world: its tiles, its state, the marker that offers it for sale, and
/// its build. A purchase is a local change of state; building takes a fixed time on the app's clock.
class TutorialTrackList final : public RootObject, public TrackStates {
public:
    TutorialTrackList(TutorialTrackManager& manager, std::string origin, std::string destination, TrackPath path);

    const std::string& getOrigin() const { return mOrigin; }
    const std::string& getDestination() const { return mDestination; }
    Ref<TutorialTrackList> getInverse() const;
    const TrackPath& path() const { return mPath; }
    const std::vector<Rail>& vecTiles() const { return mPath.vecTiles(); }
    int getLength() const { return mPath.getLength(); }
    Point getPosOnTrack(double fraction) const { return mPath.getPosOnTrack(fraction); }

    int getState() const { return mState; }
    bool isBuilding() const { return mState == STATE_BUILDING; }
    /// Redraws the tiles for a new state. With `both`, a buyable track shows its marker; the other direction keeps
    /// its own state either way. Building starts the build, and owning joins both ends to the network.
    void setState(int value, bool both = false);
    /// Null while the track is not offered.
    const Ref<FXElement>& getMarker() const { return mMarker; }
    /// Shows or hides the tiles.
    void show(bool visible);

    void startBuildAnimation(int durationMs, double progress = 0);
    /// The running build, with its duration and start; else null.
    const Ref<TrackConstruction>& countdown() const { return mConstruction; }

    void dispose() override;

private:
    void showBuyMarker();
    void onBuilt();

    Weak<TutorialTrackManager> mManager;
    std::string mOrigin;
    std::string mDestination;
    TrackPath mPath;
    int mState = STATE_LOCKED;
    Ref<FXElement> mMarker;
    Ref<TrackConstruction> mConstruction;
};
