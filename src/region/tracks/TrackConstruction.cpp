/*
 * Plays a build on a repeating timer. A tick turns the time since the start into a share of the
 * duration, has the tiles show the path built that far and moves the marker there. Once the time
 * is up, the animation disposes itself and then reports to its owner.
 */
#include "region/tracks/TrackConstruction.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "region/layer/CounterScale.h"
#include "region/tracks/TrackTiles.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "system/lang/Locale.h"
#include "utils/timer/TimerManager.h"

namespace {

constexpr int CONSTRUCTION_TICK_MS = 100;

} // namespace

// The start is set back by the share already built: at 0.25 of 8000 ms it lies 2000 ms before now.
TrackConstruction::TrackConstruction(Setup setup)
    : mSetup(std::move(setup)), mStart(nowMs() - std::int64_t(mSetup.progress * mSetup.durationMs)) {
    mSetup.tiles->show(mSetup.path, false);
    TimerManager::getInstance()->addRepeatingTimer(CONSTRUCTION_TICK_MS, {this, &TrackConstruction::onTick});
}

void TrackConstruction::onTick() {
    const std::int64_t elapsed = nowMs() - mStart;
    // A duration of zero ends here, so the division below has a positive divisor.
    if (elapsed >= duration()) {
        // The copy keeps the callback alive on its own, as the owner may drop this animation while
        // it runs.
        const Callback<> onFinished = mSetup.onFinished;
        mSetup.tiles->showBuilt(mSetup.path, 1);
        dispose();
        onFinished();
        return;
    }
    const double progress = elapsed > 0 ? double(elapsed) / duration() : 0;
    mSetup.tiles->showBuilt(mSetup.path, progress);
    if (mSetup.markerLayer)
        updateMarker(progress, int((duration() - elapsed) / MS_PER_SECOND));
}

void TrackConstruction::updateMarker(double progress, int secondsLeft) {
    if (!mMarker) {
        mMarker = LibraryManager::getInstance()->getTemplate("tUITracksUnderContruction")->createInstance();
        mMarker->setData(mSetup.markerData);
        mSetup.markerLayer->addChild(mMarker);
        counterScale(*mMarker, *mSetup.markerLayer);
    }
    const Point position = mSetup.path.getPosOnTrack(progress);
    mMarker->setX(position.x);
    mMarker->setY(position.y);
    mMarker->require("mValue")->setText(Locale::countdownWithoutHours(secondsLeft));
}

// Dropping the tiles makes a second call, such as the owner's kill after the time is up, leave the
// path alone.
void TrackConstruction::dispose() {
    mMarker = kill(mMarker);
    if (mSetup.tiles)
        mSetup.tiles->show(mSetup.path, true);
    mSetup.tiles = nullptr;
    mSetup.markerLayer = nullptr;
    RootObject::dispose();
}
