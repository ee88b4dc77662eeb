/*
 * Moves a tutorial train around its schedule, carries its goods and keeps its figures.
 * applySchedule turns the stops into a closed route and starts a repeating timer; each tick calls
 * nextReached, which serves the place reached, steps on along the route and sets the next leg
 * through setNavigation. Between ticks, update places the train on the current track by the clock.
 * The real run and the estimates share routeOf and serveCargo, so a forecast follows the same
 * rules as the train. The map, the tracks and the path finder are looked up through TutorialCore
 * when needed, not held.
 */
#include "tutorial/mapObjects/TutorialTrain.h"

#include "base/Clock.h"
#include "base/GUIDUtil.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "enums/vestrel/ObjectTypes.h"
#include "enums/vestrel/ResourceIDs.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/sound/TrainVoice.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "platform/display/DisplayContainer.h"
#include "platform/sound/SoundChannel.h"
#include "region/tracks/Pathfinder.h"
#include "region/trains/TrainClock.h"
#include "region/trains/TrainNavigation.h"
#include "region/trains/TrainProperties.h"
#include "region/trains/TrainVisual.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialTrackList.h"
#include "tutorial/manager/TutorialTrackManager.h"
#include "tutorial/mapObjects/TutorialCity.h"
#include "tutorial/mapObjects/TutorialFactory.h"
#include "tutorial/mapObjects/TutorialTrainIndicator.h"
#include "tutorial/mapObjects/TutorialTrainProperties.h"
#include "tutorial/mapObjects/TutorialTrainSounds.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapIconLayer.h"
#include "utils/timer/TimerManager.h"

#include <fmt/core.h>

#include <cmath>

namespace {

/// 50 km/h, and 7 km/h more in each second until then.
constexpr double FULL_SPEED = 13.88888888888889;
// Both are in metres and seconds: 50 / 3.6 = 13.89 and 7 / 3.6 = 1.94.
constexpr double ACCELERATION = 1.9444444444444444;
/// A leg runs at full speed after its start.
constexpr double LEG_ACCELERATION_TIME = 8;
constexpr double LEG_SPEED = 50;
// Leg times are seconds counted from the moment the leg is set, so a negative start lies in the
// past.
constexpr double LEG_START_TIME = -1;
constexpr double METRES_PER_TILE = 126;
/// Each good delivered wears this share of the condition off, which the cut to a whole number makes one point.
constexpr double WEAR_PER_DELIVERY = 1.0 / 500;
constexpr std::int64_t HOUR_MS = 3'600'000;
// serveCargo goes only through the goods already in the map, so a good that is missing here would
// never be loaded.
const std::map<int, int> EMPTY_CARGO = {
    {ResourceIDs::WOOD, 0}, {ResourceIDs::COAL, 0}, {ResourceIDs::BOARDS, 0}, {ResourceIDs::CEREAL, 0}};

Ref<TutorialCore> tutorial() {
    return TutorialCore::existing();
}

/// The one that the lessons started; none is made for a train.
Ref<ZarventhalSoundSystem> soundSystem() {
    const Ref<TutorialCore> core = tutorial();
    return core ? core->getCtrl(CtrlTypes::ZARVENTHAL_SOUND_CTRL) : nullptr;
}

/// The map's engine sounds, made with the first train that sounds.
Ref<TutorialTrainSounds> trainSounds() {
    const Ref<TutorialCore> core = tutorial();
    const Ref<RegionTutorial> map = core ? core->regionTutorial() : nullptr;
    const Ref<ZarventhalSoundSystem> system = soundSystem();
    if (!map || !system)
        return nullptr;
    if (!map->trainSounds())
        map->setTrainSounds(make<TutorialTrainSounds>(system, core->tutorialSoundManager()));
    return map->trainSounds();
}

} // namespace

TutorialTrain::TutorialTrain(std::string id, int column, int row, int type)
    : MapObject(std::move(id), column, row, type),
      mProperties(make<TrainProperties>(type, mID, false, TutorialTrainProperties::owner())),
      mStops(make<TutorialTrainProperties>(mProperties)), mNavigation(make<TrainNavigation>()),
      mVoice(make<TrainVoice>()) {
    mObjectType = ObjectTypes::TRAIN;
}

void TutorialTrain::onCreate() {
    MapObject::onCreate();
    create3DTrain();
    mProperties->setReliability(100);
    mName = translate(fmt::format("IDS_TECH_NAME_{}", TYPE));
    mProperties->setName(mName);
    setWaitMode();
    // With no next stop, setNavigation only notes the city as the last stop. applySchedule later
    // looks for that place among the stops to choose where to begin.
    const Value standing = Value::record({{"ArrivalTime", 0},
                                          {"StartTime", 0},
                                          {"LastStop", TutorialProperties::MAPOBJECT_CITY},
                                          {"NextStop", NIL_GUID},
                                          {"AccelerationTime", 0},
                                          {"Speed", 0},
                                          {"Next", NIL_GUID},
                                          {"Type", TYPE},
                                          {"Reliability", 100}});
    mNavigation->updateNavigation(standing);
    setNavigation(standing);
}

Ref<AbstractRegion> TutorialTrain::region() const {
    const Ref<TutorialCore> core = tutorial();
    return core ? Ref<AbstractRegion>(core->regionTutorial()) : nullptr;
}

void TutorialTrain::create3DTrain() {
    const Ref<TutorialCore> core = tutorial();
    const Ref<AbstractRegion> map = region();
    // A second call does nothing while a visual exists. Without the controllers the train runs
    // without one, and setTrackProgress takes its position from the track instead.
    if (mVisual || !core || !map || !core->train3DCtrl() || !core->waggon3DCtrl())
        return;
    mVisual = make<TrainVisual>(mID, TYPE, *core, map->getTrainContainer());
}

void TutorialTrain::remove3DTrain() {
    mVisual = kill(mVisual);
    if (const Ref<AbstractRegion> map = region())
        map->removeMapObject(mID);
}

bool TutorialTrain::isShown() const {
    return mVisual && mVisual->isShown();
}

std::string TutorialTrain::getIconName() const {
    return fmt::format("Trains/{}", TYPE);
}

// Indicator

void TutorialTrain::setWaitMode() {
    const Ref<TutorialCore> core = tutorial();
    const Ref<RegionTutorial> map = core ? core->regionTutorial() : nullptr;
    if (mIndicator || mIndicatorRemoved || !map || !map->iconLayer() || !core->tutorialAccount())
        return;
    mIndicator = make<TutorialTrainIndicator>(this, core->tutorialAccount()->hometownID());
}

void TutorialTrain::removeIndicator() {
    // The flag stays set, so a second call does nothing and a later setWaitMode cannot bring the
    // indicator back.
    if (std::exchange(mIndicatorRemoved, true))
        return;
    if (const Ref<TutorialTrainIndicator> indicator = std::exchange(mIndicator, nullptr))
        indicator->disabledIndicator();
}

// Schedule

std::vector<std::string> TutorialTrain::findPath(const std::string& from, const std::string& to) const {
    const Ref<TutorialCore> core = tutorial();
    // Without a path finder the path is empty, which the callers treat like two places that no
    // track joins.
    return core && core->pathfinder() ? core->pathfinder()->findPath(from, to) : std::vector<std::string>{};
}

Value TutorialTrain::legRecord(const std::string& from, const std::string& to) const {
    return Value::record({{"ArrivalTime", TutorialProperties::TRAIN_TRACK_TIME},
                          {"StartTime", LEG_START_TIME},
                          {"LastStop", from},
                          {"NextStop", to},
                          {"AccelerationTime", LEG_ACCELERATION_TIME},
                          {"Speed", LEG_SPEED},
                          {"Next", to},
                          {"Type", TYPE},
                          {"Reliability", 100}});
}

void TutorialTrain::applySchedule() {
    const TutorialSchedule& stops = mStops->schedule();
    // With fewer than two stops nothing changes, and a timer that is already running goes on.
    if (stops.size() < 2)
        return;
    // The load and the cargo are set together. A delivery counts mScheduleLoad units whatever the
    // cargo map says, so goods loaded under an older pull must not stay on board.
    mScheduleLoad = mCanPull;
    mCargo = EMPTY_CARGO;
    const Route route = routeOf(stops);
    mRoute = route.places;
    // The stop where the train stands, or the first if none matches. Of several matches the later
    // one counts: for A, B, A and a train at A this gives 2, and since the last stop has no
    // successor, the check below turns it into 0.
    std::size_t start = 0;
    for (std::size_t index = 0; index < stops.size(); ++index) {
        if (stops[index].location() == mNavigation->lastStop())
            start = index;
    }
    if (start == stops.size() - 1)
        start = 0;

    // The first leg comes from the following stop and ends at the start stop. The first tick
    // therefore serves the start stop, and the train goes forward from there.
    mLastTarget = stops[start].location();
    mRouteIndex = mRoute.empty() ? 0 : route.stopAt[start] % mRoute.size();
    const Value leg = legRecord(stops[start + 1].location(), mLastTarget);
    mNavigation->updateNavigation(leg);
    setNavigation(leg);

    // The old timer has to end first, or two of them would step the train along the route.
    kill(mLegTimer);
    mLegTimer = TimerManager::getInstance()->addRepeatingTimer(LEG_INTERVAL_MS,
                                                               {this, [this](const Value&) { nextReached(); }});
    removeIndicator();
}

TutorialTrain::Route TutorialTrain::routeOf(const std::vector<TutorialStop>& stops) const {
    // The route joins the paths from stop to stop. Where one path ends the next begins, and two stops at one place
    // give a path of that place alone: a place is entered once for each time the train arrives there.
    Route route;
    const auto append = [&route](const std::string& location) {
        if (route.places.empty() || route.places.back() != location)
            route.places.push_back(location);
    };
    for (std::size_t index = 0; index < stops.size(); ++index) {
        if (index == 0) {
            append(stops[index].location());
        } else {
            // Where no path joins two stops nothing is added, and the later stop points at the
            // last place entered.
            for (const std::string& place : findPath(stops[index - 1].location(), stops[index].location()))
                append(place);
        }
        // For A, B, A on a direct track the places are A, B, A and the indexes 0, 1, 2. Once the
        // closing A is dropped below, index 2 lies one past the end, so a reader of stopAt has to
        // take it modulo the route's size.
        route.stopAt.push_back(route.places.empty() ? 0 : route.places.size() - 1);
    }
    // The loop closes where it began.
    if (route.places.size() > 1 && route.places.front() == route.places.back())
        route.places.pop_back();
    return route;
}

void TutorialTrain::nextReached() {
    // A copy, because mLastTarget is overwritten below while the new leg still needs the place
    // that it leaves.
    const std::string arrived = mLastTarget;
    serve(arrived);
    if (mRoute.empty())
        return;
    // The leg's end is the route's place at the train's position, unless a new schedule has moved it.
    if (mRoute[mRouteIndex % mRoute.size()] != arrived) {
        // The first match is taken, even if the route enters the place more than once. If the
        // place is not on the route at all, no new leg is set.
        const auto found = std::ranges::find(mRoute, arrived);
        if (found == mRoute.end())
            return;
        mRouteIndex = std::size_t(found - mRoute.begin());
    }
    // The step after the last place wraps to the first. This is why routeOf drops a closing place
    // that repeats the first: if kept, it would be served twice in a row.
    mRouteIndex = (mRouteIndex + 1) % mRoute.size();
    mLastTarget = mRoute[mRouteIndex];
    const Value leg = legRecord(arrived, mLastTarget);
    mNavigation->updateNavigation(leg);
    setNavigation(leg);
}

void TutorialTrain::serve(const std::string& location) {
    const Ref<AbstractRegion> map = region();
    const Ref<MapObject> place = map ? map->getMapObject(location) : nullptr;
    if (!place)
        return;
    const Served served = serveCargo(mCargo, *place, mScheduleLoad);
    // Only the city branch of serveCargo fills `delivered`, so this is not null whenever the loop
    // below runs.
    const auto city = place.as<TutorialCity>();
    for (const int good : served.delivered) {
        if (const Ref<ZarventhalSoundSystem> sound = soundSystem())
            sound->playFX("geld");
        city->deliverRes(good, mScheduleLoad);
        // Read again for each good, so the wear adds up: 100 - 0.2 is cut to 99, and a second good
        // gives 99 - 0.198, cut to 98.
        const int reliability = mProperties->reliability();
        // A fraction of a point is cut off.
        mProperties->setReliability(toInt32(reliability - reliability * WEAR_PER_DELIVERY));
    }
    // deliverRes has already paid the account; this only enters the sum in the train's own
    // figures.
    if (served.money > 0)
        noteEarning(served.money);
}

// Changes nothing but the cargo passed in, so estimateOf can play through a schedule with a map of
// its own.
TutorialTrain::Served TutorialTrain::serveCargo(std::map<int, int>& cargo, const MapObject& place, int load) {
    Served served;
    if (const auto* factory = dynamic_cast<const TutorialFactory*>(&place)) {
        for (auto& [good, units] : cargo) {
            // Needed goods are dropped here without pay. Loading fills only a good that stands at
            // 0, so a second visit does not double it, and a good just unloaded is not loaded
            // again in the same visit. Each good gets the full load, whatever else is on board.
            if (units > 0 && factory->isNeededResource(good))
                units = 0;
            else if (units == 0 && good == factory->getType())
                units = load;
        }
    } else if (const auto* city = dynamic_cast<const TutorialCity*>(&place)) {
        for (auto& [good, units] : cargo) {
            if (units <= 0)
                continue;
            served.delivered.push_back(good);
            // The pay follows `load`, not the units on board. A good without a reward is still
            // delivered but adds nothing.
            if (const auto reward = city->resourceRewards().find(good); reward != city->resourceRewards().end())
                served.money += reward->second * load;
            units = 0;
        }
    }
    return served;
}

void TutorialTrain::noteEarning(int money) {
    const std::int64_t now = nowMs();
    // Old entries are dropped before the new one is added, which keeps the list down to about an
    // hour of earnings.
    std::erase_if(mEarnings, [now](const auto& earning) { return now - earning.first >= HOUR_MS; });
    mEarnings.emplace_back(now, money);
    // Unlike the figure for the hour, this sum is not cut off by time.
    mEarnedInAll += money;
    if (mProperties)
        mProperties->updateProperties(
            Value::record({{"RevenueLastHour", earnedLastHour()}, {"RevenueToday", mEarnedInAll}}));
}

int TutorialTrain::earnedLastHour() const {
    const std::int64_t now = nowMs();
    int sum = 0;
    // Checks the age again, because noteEarning drops old entries only when new money comes in.
    for (const auto& [at, money] : mEarnings)
        if (now - at < HOUR_MS)
            sum += money;
    return sum;
}

// Legs

void TutorialTrain::setNavigation(const Value& record) {
    // The train counts as idle and off the track until the steps below find a path and a
    // connection.
    mNavigation->setNextLocation(NIL_GUID);
    mConnection = nullptr;
    if (record.isNone() || record["NextStop"].textView() == NIL_GUID) {
        if (!record.isNone())
            mNavigation->setLastStop(record["LastStop"].toString());
        return;
    }
    const std::string from = record["LastStop"].toString();
    const std::string to = record["NextStop"].toString();
    mNavigation->setLastStop(from);
    mNavigation->setNextVisibleLocation(to);
    updateWaggons();
    // A route of a single place gives such a leg: the train stays there and is served again at the
    // next tick.
    if (to == from)
        return;
    // Ends the engine loop of the previous leg. update starts it again once the new progress lies
    // between 0 and 1.
    show(false);
    // A path may lead through other places, while setTrackList needs a direct connection between
    // the two. Without one the train has a next location but no track, and update keeps it hidden.
    if (findPath(from, to).size() > 1) {
        mNavigation->setNextLocation(to);
        setTrackList(from, to, record["StartTime"].toNumber(), record["ArrivalTime"].toNumber());
    } else {
        logDebug("No track from {} to {}", from, to);
    }
}

bool TutorialTrain::setTrackList(const std::string& startID, const std::string& targetID, double start, double arrival,
                                 double /*wait*/) {
    mNavigation->setNextVisibleLocation(targetID);
    if (startID != NIL_GUID)
        mNavigation->setLastStop(startID);
    // Sent before the connection is looked up, so listeners hear it even if no track is found and
    // the result is false.
    if (targetID != NIL_GUID && arrival > 0)
        dispatchEvent(EVENT_STOP_WAITING);
    mConnection = nullptr;
    const Ref<TutorialCore> core = tutorial();
    const Ref<TutorialTrackManager> tracks = core ? core->tutorialTrackManager() : nullptr;
    if (arrival >= 0 && targetID != NIL_GUID && !mNavigation->lastStop().empty() && tracks) {
        const Ref<TutorialTrackList> connection = tracks->getConnection(mNavigation->lastStop(), targetID);
        if (connection && connection->getLength() > 0) {
            mConnection = connection;
            // With a start of -1 and an arrival of 8, the leg lasts 9 seconds and ends 8 seconds
            // from now. One second has then already passed, so progress is above 0 at once.
            mNavigation->setOverallTime(arrival - start);
            mNavigation->setArrivalTime(nowSeconds() + arrival);
            return true;
        }
    }
    return false;
}

void TutorialTrain::update(double delta) {
    const double overall = mNavigation->overallTime();
    if (mConnection && overall > 0) {
        const double remaining = mNavigation->arrivalTime() - nowSeconds();
        // While the start still lies ahead, the remaining time is at least the whole time and the
        // train is left as it is.
        if (overall > remaining) {
            // Time on a leg is not negative here, so calcWay is linear: with 9 seconds overall and
            // 6 remaining, progress is 3 / 9. After the arrival it passes 1, and setTrackProgress
            // hides the train until the next tick sets a new leg.
            const double progress = calcWay(overall - remaining) / calcWay(overall);
            show(progress > 0 && progress < 1);
            setTrackProgress(progress);
        }
    } else {
        show(false);
        if (mVisual)
            mVisual->hide();
    }
    MapObject::update(delta);
}

void TutorialTrain::setTrackProgress(double progress) {
    if (!mConnection || progress > 1) {
        show(false);
        if (mVisual)
            mVisual->hide();
        return;
    }
    const Ref<AbstractRegion> map = region();
    if (mVisual) {
        // The visual keeps the train out of the scene while it is within a tenth of a tile of either end.
        mVisual->place(mConnection->path(), progress, map ? &map->visibleArea() : nullptr);
        mPosition = mVisual->position();
    } else {
        // Even without a visual the position follows the track, since the container and the sound
        // below depend on it.
        mPosition = mConnection->getPosOnTrack(progress);
    }
    if (mContainer) {
        mContainer->setX(mPosition.x);
        mContainer->setY(mPosition.y);
    }
    if (const Ref<TutorialTrainSounds> sounds = trainSounds(); sounds && map)
        sounds->trainPosition(map->localToGlobal(mPosition), mVoice);
}

void TutorialTrain::show(bool flag) {
    if (flag) {
        // update asks for this again and again during a leg; a channel already held means that the
        // loop is playing, so no second one starts.
        if (!mVoice->channel)
            if (const Ref<TutorialTrainSounds> sounds = trainSounds())
                mVoice->channel = sounds->playTrainLoop();
    } else if (const Ref<SoundChannel> channel = std::exchange(mVoice->channel, nullptr)) {
        channel->stop();
    }
}

void TutorialTrain::updateWaggons() {
    // applySchedule sets its first leg before it creates its timer, so on a first schedule the
    // waggons stay untouched until the first tick. After that each new leg shows the cargo as the
    // last place left it.
    if (!mLegTimer)
        return;
    std::vector<int> goods;
    // One entry for each unit, grouped by good: two of one and one of another give three entries.
    // The lower bound of 0 keeps a negative count from turning into a huge size.
    for (const auto& [good, units] : mCargo)
        goods.insert(goods.end(), std::size_t(std::max(units, 0)), good);
    mProperties->setWaggons(goods);
    if (mVisual)
        mVisual->setWaggons(goods);
}

// Figures

TutorialTrain::Estimate TutorialTrain::calcProfit() const {
    // A running schedule loads what the train could pull when it was given; an upgrade since counts from the next.
    return estimateOf(mStops->schedule(), mScheduleLoad > 0 ? mScheduleLoad : mCanPull);
}

TutorialTrain::Estimate TutorialTrain::estimateOf(const std::vector<TutorialStop>& schedule) const {
    // A schedule that is only being planned would load what the train can pull now, not what the
    // running one loads.
    return estimateOf(schedule, mCanPull);
}

TutorialTrain::Estimate TutorialTrain::estimateOf(const std::vector<TutorialStop>& schedule, int load) const {
    const Ref<AbstractRegion> map = region();
    const std::vector<std::string> route = routeOf(schedule).places;
    // A route of fewer than two places earns nothing, and returning here also keeps the division
    // below away from a length of 0.
    if (!map || route.size() < 2)
        return {};
    // The first round starts empty; the second runs as all that follow, with what the first left on board.
    std::map<int, int> cargo = EMPTY_CARGO;
    int earned = 0;
    for (int round = 0; round < 2; ++round) {
        // Only the second round counts. For the city and a coal factory with a load of 10, the
        // first round meets the city with nothing on board; the second delivers the coal there for
        // 22 * 10 = 220.
        earned = 0;
        for (const std::string& location : route) {
            if (const Ref<MapObject> place = map->getMapObject(location))
                earned += serveCargo(cargo, *place, load).money;
        }
    }
    // Each place on the route takes one tick of the timer, however long the track to it is.
    const double seconds = double(route.size()) * LEG_INTERVAL_MS / MS_PER_SECOND;
    // Scaled to an hour: 220 earned in a round of 40 seconds gives 220 * 3600 / 40 = 19800.
    return {seconds, toInt32(std::lround(double(earned) * SECONDS_PER_HOUR / seconds))};
}

double TutorialTrain::calcWay(double seconds, bool /*accelerate*/) {
    return seconds >= 0 ? FULL_SPEED * seconds : ACCELERATION * seconds * seconds / 2;
}

double TutorialTrain::calcTime(double metres) const {
    // A speed of 0, as a standing train has, would lead to a division by 0 below.
    const double speed = mNavigation->speedMPS() != 0 ? mNavigation->speedMPS() : FULL_SPEED;
    // The distance covered until full speed. At 13.89 m/s this takes 7.14 seconds and 49.6 metres,
    // so 126 metres take 7.14 + 76.4 / 13.89 = 12.64 seconds.
    const double runUp = ACCELERATION / 2 * (speed / ACCELERATION) * (speed / ACCELERATION);
    // The way ends before full speed is reached, so only the acceleration counts: 20 metres take
    // about 4.5 seconds.
    if (runUp > metres)
        return std::sqrt(2 * metres / ACCELERATION);
    return speed / ACCELERATION + (metres - runUp) / speed;
}

double TutorialTrain::calcTimeForTracklist(double tiles) const {
    // Worked out at the first call and kept for the rest of the program's run, for every train. If
    // there is no tutorial or no positive value at that moment, METRES_PER_TILE stays in use.
    static const double metresPerTile = [] {
        const Ref<TutorialCore> core = tutorial();
        const double value =
            core && core->propertyManager() ? core->propertyManager()->getConstProperty("meterPerTile").toDouble() : 0;
        return value > 0 ? value : METRES_PER_TILE;
    }();
    return calcTime(tiles * metresPerTile);
}

// State

bool TutorialTrain::isIdle() const {
    // A train with a schedule also counts as idle while no path leads along its leg, because
    // setNavigation then leaves the next location at NIL_GUID.
    return mNavigation && mNavigation->nextLocation() == NIL_GUID;
}

Ref<SoundChannel> TutorialTrain::getSoundChannel() const {
    return mVoice ? mVoice->channel : nullptr;
}

void TutorialTrain::dispose() {
    if (isDisposed())
        return;
    show(false);
    // Asks the map directly, because the helper trainSounds would create the sounds just for a
    // train that is going away.
    if (const Ref<TutorialCore> core = tutorial())
        if (const Ref<RegionTutorial> map = core->regionTutorial(); map && map->trainSounds())
            map->trainSounds()->removeTrain(mVoice);
    // The timer ends before the navigation is gone, since nextReached works on it.
    mLegTimer = kill(mLegTimer);
    mVisual = kill(mVisual);
    if (mIndicator)
        mIndicator->dispose();
    mIndicator = nullptr;
    // The stops were built on the properties, so they go first.
    mStops = kill(mStops);
    mProperties = kill(mProperties);
    mNavigation = kill(mNavigation);
    mConnection = nullptr;
    mRoute.clear();
    mCargo.clear();
    MapObject::dispose();
}
