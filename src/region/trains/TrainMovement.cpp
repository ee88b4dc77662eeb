/*
 * Turns a record into what the train does until the next one: stand at a stop, wait for its start,
 * or run a leg along a track. setNavigation drops the old leg and picks the state, startLeg fixes
 * the times of a new leg, and update then places the train by the clock. mTl decides whether it
 * moves: while it is null, the visual is hidden and the engine's loop is stopped. One timer,
 * mPoll, leads to the next record.
 */
#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/options/OptionsManager.h"
#include "manager/sound/TrainVoice.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "manager/train/TrainManager.h"
#include "manager/train/WaggonManager.h"
#include "platform/sound/SoundChannel.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/Pathfinder.h"
#include "region/tracks/TrackList.h"
#include "region/tracks/TrackManager.h"
#include "region/trains/ScheduleRules.h"
#include "region/trains/Train.h"
#include "region/trains/TrainClock.h"
#include "region/trains/TrainVisual.h"
#include "utils/timer/TimerManager.h"

#include <algorithm>

// Where a record puts a train, how it runs its leg, and how it looks and sounds meanwhile.

namespace {

// Seconds until the train asks for its next record.
constexpr double POLL_AFTER_ARRIVAL = 2;
// Added to the seconds left, so that the poll falls just after the train is due out: 12 s to the
// start make a poll in 13 s.
constexpr double POLL_AFTER_DEPARTURE = 1;
constexpr double POLL_WITHOUT_ROUTE = 3;
constexpr double POLL_WHEN_STRANDED = 60;

/// Which engines can be heard changes as trains and camera move.
constexpr int SOUND_CHECK_INTERVAL_MS = 500;
/// Smoke ends as the buildings fade into the overview.
constexpr double SMOKE_MIN_BUILDING_ALPHA = 0.2;

} // namespace

void Train::setNavigation(const Value& record) {
    const TrainNavigation& leg = *mTrainNavigation;
    // The old leg goes before a state is chosen. A branch that starts no leg thus leaves mTl null,
    // and the train is hidden below.
    mTrainNavigation->setNextLocation(NIL_GUID);
    mTl = nullptr;
    cancelPoll();

    const bool isStranded = !core()->objectManager()->getObject(leg.nextStop()) || mTrainProperties->reliability() <= 0;
    // The museum is asked first, so even a stranded train waits out its remaining time there
    // instead of polling by the minute.
    if (getRemainingMuseumTime() > 0) {
        setWaitMode();
        pollIn(getRemainingMuseumTime() + POLL_AFTER_DEPARTURE);
        fireDataEvent();
    } else if (record["Schedule"].isNone() || leg.lastStop() == leg.nextStop() || isStranded) {
        // The timer was cancelled above, so of the trains that stand, only a stranded one gets a
        // new poll here.
        if (isStranded)
            pollIn(POLL_WHEN_STRANDED);
        stand();
    } else {
        followSchedule();
    }

    // A train that runs on keeps its visual through the change of record, as only a null mTl hides
    // it.
    if (!mTl)
        leaveTrack();
    mVoice->isIdle = isIdle();
    mVoice->isSlow = leg.speedKMH() <= TrainVoice::SLOW_UP_TO_KMH;
}

void Train::stand() {
    if (const Ref<MapObject> stop = region()->getMapObject(mTrainNavigation->lastStop()))
        mPosition = stop->getPosition();
    fireDataEvent();
    core()->waggonManager()->setWaggonsForTrain(mID);
    setWaitMode();
}

void Train::followSchedule() {
    TrainNavigation& leg = *mTrainNavigation;
    leg.setNextVisibleLocation(leg.nextStop());
    // The camera can follow a train that has not been on its track yet.
    if (const Ref<MapObject> stop = region()->getMapObject(leg.lastStop()))
        mPosition = stop->getPosition();
    if (!isPassengerTrain())
        updateWaggons();
    // Has to run before the previous location is overwritten, since an arrival shows only as the
    // difference between the two.
    reportDeliveries();
    leg.setPreviousCurrentLocation(leg.lastStop());
    leg.setPreviousLastStop(leg.lastStop());
    leg.setPreviousNext(leg.next());

    // A start still to come waits, an arrival due now or later runs, and the rest ask again in 2
    // s. NaN times fail both comparisons and so end in the last case.
    if (leg.startTime() > 0) {
        setWaitMode();
        pollIn(leg.startTime() + POLL_AFTER_DEPARTURE);
    } else if (leg.arrivalTime() >= 0) {
        startLeg();
    } else {
        leg.setNextVisibleLocation(NIL_GUID);
        pollIn(POLL_AFTER_ARRIVAL);
    }
    fireDataEvent();
}

void Train::reportDeliveries() {
    const TrainNavigation& leg = *mTrainNavigation;
    // Nothing is reported without an earlier stop to compare with, nor when the train is still at
    // the same one.
    if (leg.previousCurrentLocation() == NIL_GUID || leg.previousCurrentLocation() == leg.lastStop())
        return;
    const Ref<StaticObject> stop = core()->objectManager()->getObject(leg.lastStop());
    const ScheduleRows& loop = mTrainProperties->schedule();
    // The row just served is the one that points to the row still to come: with next at 2, the row
    // whose nextTarget is 2.
    const auto served = std::ranges::find(loop, leg.next(), &ScheduleRow::nextTarget);
    if (!stop || served == loop.end())
        return;

    // Loops over a copy of the row, so the amounts stay valid even if a listener replaces the
    // schedule meanwhile.
    for (const auto& [good, transfer] : ScheduleRow(*served).resources) {
        if (transfer.unload == 0)
            continue;
        const Value cargo = Value::record({{good, transfer.unload}});
        if (const Ref<City> city = stop.as<City>())
            city->deliver(mID, cargo);
        dispatchEvent(EVENT_DELIVER, cargo);
        core()->zarventhalSoundSystem()->playFX("geld");
    }
}

void Train::startLeg() {
    TrainNavigation& leg = *mTrainNavigation;
    // A path needs both ends. With fewer than two stops mTl stays null, and the train asks again
    // in 3 s.
    if (core()->pathfinder()->findPath(leg.lastStop(), leg.nextStop()).size() > 1) {
        leg.setNextLocation(leg.nextStop());
        dispatchEvent(EVENT_STOP_WAITING);
        mTl = core()->trackManager()->getConnection(leg.lastStop(), leg.nextStop());
    }
    if (!mTl) {
        pollIn(POLL_WITHOUT_ROUTE);
        return;
    }
    // The duration must be taken while both times are still relative. A start at -30 and an
    // arrival at 90 make a leg of 120 s; at clock 1000 the arrival becomes 1090, and update finds
    // 90 s remaining and 30 s elapsed.
    leg.setOverallTime(leg.arrivalTime() - leg.startTime());
    leg.setArrivalTime(nowSeconds() + leg.arrivalTime());
    removeTrainIndicatorFromLayer();
}

// Replaces a poll that is still pending, so a train has one at most.
void Train::pollIn(double seconds) {
    cancelPoll();
    mPoll = TimerManager::getInstance()->addTimer(timerDelayMs(seconds), {this, &Train::updateTrack});
}

void Train::cancelPoll() {
    mPoll = kill(mPoll);
}

Train::MapFrame Train::mapFrame() {
    const Ref<AbstractRegion> map = core()->region2D();
    return {.map = map,
            // Made by the first train that is heard, as before.
            .sound = core()->getCtrl(CtrlTypes::ZARVENTHAL_SOUND_CTRL),
            .showsSmoke = map && map->getBuildingLayer()->alpha() > SMOKE_MIN_BUILDING_ALPHA};
}

void Train::update(double delta) {
    // An empty frame will do for the other trains, as the overload reads it under the same
    // condition.
    update(delta, mTl && !mIsInMuseum ? mapFrame() : MapFrame());
}

void Train::update(double delta, const MapFrame& frame) {
    if (mTl && !mIsInMuseum) {
        const TrainNavigation& leg = *mTrainNavigation;
        const double remaining = leg.arrivalTime() - nowSeconds();
        const double elapsed = leg.overallTime() - remaining;
        // Progress comes from the clock and not from delta, so a slow frame costs no distance.
        // With no time remaining the leg is done.
        setTrackProgress(remaining > 0 ? leg.progressAfter(elapsed, mTrainUpgrades->acceleration()) : 1, frame);
    }
    MapObject::update(delta);
}

void Train::setTrackProgress(double progress, const MapFrame& frame) {
    // Dropping the track keeps update from coming back here, so the poll is set once and not put
    // off by each frame.
    if (progress >= 1) {
        leaveTrack();
        pollIn(POLL_AFTER_ARRIVAL);
        return;
    }
    // The view has moved for this frame already, and moves no further before it is drawn.
    const Ref<AbstractRegion>& map = frame.map;
    mVisual->place(mTl->path(), progress, &map->visibleArea());
    mPosition = mVisual->position();
    // Comes after the placing, because it acts on whether the visual is shown now.
    followVisibility();

    if (mShowSmoke && frame.showsSmoke)
        mVisual->puff();
    const Ref<ZarventhalSoundSystem> sound = frame.sound ? frame.sound : core()->zarventhalSoundSystem();
    sound->trainPosition(map->localToGlobal(mPosition), mVoice);
}

void Train::leaveTrack() {
    mTl = nullptr;
    if (mVisual)
        mVisual->hide();
    followVisibility();
}

// Hiding stops the loop and forgets the next check, so a train that reappears is checked at once.
// While it stays shown, checks are at least 500 ms apart.
void Train::followVisibility() {
    if (!mVisual || !mVisual->isShown()) {
        mNextSoundCheck.reset();
        setSoundChannel(nullptr);
    } else if (!mNextSoundCheck || nowMs() >= *mNextSoundCheck) {
        mNextSoundCheck = nowMs() + SOUND_CHECK_INTERVAL_MS;
        core()->trainManager()->validateTrainSound(*this);
    }
}

void Train::create3DTrain() {
    if (!mVisual)
        mVisual = make<TrainVisual>(mID, mSkinID, *core(), region()->getTrainContainer());
}

void Train::remove3DTrain() {
    cancelPoll();
    leaveTrack();
    // Comes before the visual is killed, because waggons can only be taken off a visual that still
    // exists.
    setWaggons({});
    mVisual = kill(mVisual);
    if (const Ref<AbstractRegion> map = region())
        map->removeMapObject(mID);
    removeTrainIndicatorFromLayer();
}

// Rows that lead up to the loop go before the loop itself. With neither, the waggons stay as they
// are.
void Train::updateWaggons() {
    const ScheduleRows& loop = mTrainProperties->schedule();
    if (!mScheduleToCircle.empty())
        setWaggons(waggonsBeforeLoop(mScheduleToCircle));
    else if (!loop.empty())
        setWaggons(waggonsInLoop(loop, {mTrainNavigation->lastStop(), mTrainNavigation->next()}));
}

void Train::setWaggons(std::vector<int> goods) {
    // The visual reads the list first, as the next step moves it away.
    if (mVisual)
        mVisual->setWaggons(goods);
    mTrainProperties->setWaggons(std::move(goods));
}

void Train::updateShowSmoke() {
    mShowSmoke = core()->optionsManager()->getBoolOption(OptionTypes::VISUAL_MAP_SMOKE);
}

// Starts nothing while a channel is held, so repeated calls make no second loop.
void Train::updateSoundChannel() {
    if (!mVoice->channel && mVisual && mVisual->isShown())
        mVoice->channel = core()->zarventhalSoundSystem()->playTrainLoop(*mVoice);
}

Ref<SoundChannel> Train::getSoundChannel() const {
    return mVoice->channel;
}

// The new channel is in place before the old one stops. Passing the current channel again leaves
// it playing.
void Train::setSoundChannel(const Ref<SoundChannel>& channel) {
    if (const Ref<SoundChannel> replaced = std::exchange(mVoice->channel, channel); replaced && replaced != channel)
        replaced->stop();
}
