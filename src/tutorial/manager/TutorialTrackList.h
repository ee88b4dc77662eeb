#pragma once

#include "region/tracks/TrackConnection.h"

class TutorialTrackManager;

/// One direction of a track of the tutorial's world. A purchase is a local change of state; building takes a fixed time
/// on the app's clock.
class TutorialTrackList final : public TrackConnection {
public:
    TutorialTrackList(TutorialTrackManager& manager, std::string origin, std::string destination, TrackPath path);

    Ref<TutorialTrackList> getInverse() const;

    /// Redraws the tiles for a new state. With `both`, a buyable track shows its marker; the other direction keeps
    /// its own state either way. Building starts the build, and owning joins both ends to the network.
    void setState(int value, bool both = false);
    /// Shows or hides the tiles.
    void show(bool visible);

    void startBuildAnimation(int durationMs, double progress = 0);

    void dispose() override;

private:
    void showBuyMarker();
    void onBuilt();

    Weak<TutorialTrackManager> mManager;
};
