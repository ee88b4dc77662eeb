#pragma once

#include "region/tracks/TrackPath.h"
#include "system/basic/RootObject.h"

class FXElement;
class TrackTiles;

/// The animation of a track being built: its tiles appear one by one behind a marker that counts the time down.
/// Disposing it removes the marker and shows all tiles.
class TrackConstruction final : public RootObject {
public:
    struct Setup {
        Ref<TrackTiles> tiles;
        TrackPath path;
        /// The marker's parent, whose coordinates are map pixels, and the marker's data. Without one there is no
        /// marker.
        Ref<FXElement> markerLayer;
        Value markerData;
        int durationMs = 0;
        /// The share that is built already.
        double progress = 0;
        /// Runs when the time is up, once the animation has disposed itself.
        Callback<> onFinished;
    };

    explicit TrackConstruction(Setup setup);

    int duration() const { return mSetup.durationMs; }
    /// The clock reading at which the build began.
    std::int64_t start() const { return mStart; }

    void dispose() override;

private:
    void onTick();
    void updateMarker(double progress, int secondsLeft);

    Setup mSetup;
    std::int64_t mStart;
    Ref<FXElement> mMarker;
};
