/*
 * Represents one train of the fleet and keeps it in step with the server's record. `requestRecord`
 * asks for the record and `onRecord` hands it to `setData`, which spreads it over the child
 * objects for properties, upgrades, mechanic, boost and navigation. `applySchedule` splits the
 * schedule into the rows before the loop, the loop and the load, and the queries further down read
 * these. All who wait for a record are kept in `mRecordCallbacks` and told together.
 */
#include "region/trains/Train.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/interfaces/IGameHud.h"
#include "manager/interfaces/SMSData.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/sound/TrainVoice.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "manager/train/ItemIDUtil.h"
#include "manager/train/TrainManager.h"
#include "manager/train/TrainNotices.h"
#include "region/Region2D.h"
#include "region/trains/ScheduleRules.h"
#include "region/trains/TrainClock.h"
#include "rules/TrainRules.h"

#include <algorithm>

namespace {

constexpr int FIRST_BONUS_TRAIN = 300000;
/// Below this the player is warned, and again after it has been above.
constexpr int POOR_CONDITION = 30;
/// Seconds. A request is dropped without a word while the game is in the background.
constexpr double POLL_WHEN_UNANSWERED = 3;

bool isWatchingOtherPlayer() {
    const auto hud = core()->hud();
    return hud && hud->isWoPMode();
}

/// The running game's tables, and its fleet in the order of the train lists.
class GameTrains final : public ITrainPropertiesOwner {
public:
    Ref<IPropertyManager> tables() const override { return core()->propertyManager(); }

    // The index is the train's position in the sorted list, or -1 if it is not there. With
    // `sameSideOfMuseum` the list holds only trains that share its museum state; an unknown id is
    // treated as outside the museum.
    std::optional<Number> numberOf(const std::string& trainID, bool sameSideOfMuseum) const override {
        const Ref<TrainManager> manager = core()->trainManager();
        TrainManager::Trains trains;
        if (sameSideOfMuseum) {
            const Ref<Train> train = manager->getTrain(trainID);
            trains = manager->getSortedTrains(true, TrainManager::ANY_TYPE, train && train->isInMuseum());
        } else {
            trains = manager->getSortedTrains();
        }
        const auto found =
            std::ranges::find_if(trains, [&](const Ref<Train>& train) { return train->getID() == trainID; });
        return Number{.index = found == trains.end() ? -1 : int(found - trains.begin()), .count = int(trains.size())};
    }
};

// Holds no state and asks `core()` on each call, so one object serves all trains.
const GameTrains GAME_TRAINS{};

} // namespace

Train::Train(const std::string& id, int type)
    : MapObject(id, 0, 0, type), mVoice(make<TrainVoice>()), mSkinID(type), mRequestTime(nowMs()) {
    const IPropertyManager& tables = *core()->propertyManager();
    const bool carriesPassengers = getConstProperties()["isPassengerTrain"].toInt() == 1;
    // Shared by mechanic and boost, so that either can have the train's record fetched again.
    const Callback<> reload{this, [this] { updateData(); }};
    mTrainProperties = registerChild(make<TrainProperties>(type, id, carriesPassengers, GAME_TRAINS));
    mTrainUpgrades = registerChild(make<TrainUpgrades>(type, tables));
    mTrainMechanic = registerChild(make<TrainMechanic>(reload));
    mTrainBoost = registerChild(make<TrainBoost>(tables.getConstProperty("speed_boost_kmh").toInt(), reload));
    mTrainNavigation = registerChild(make<TrainNavigation>());
    mName.clear();
    mVoice->era = getEra();
    updateShowSmoke();
    registerEventListener(mTrainProperties, TrainProperties::UPDATE_PROPERTIES,
                          {this, [this] { dispatchEvent(UPDATE_EVENT); }});
}

void Train::dispose() {
    if (isDisposed())
        return;
    remove3DTrain();
    if (const Ref<ZarventhalSoundSystem> sounds = core()->getCtrl(CtrlTypes::ZARVENTHAL_SOUND_CTRL))
        sounds->removeTrainPosition(mVoice);
    // Those still waiting for a record are dropped without being told.
    mRecordCallbacks.clear();
    MapObject::dispose();
}

// Takes over a server record; anything but a record, or a disposed train, changes nothing. For a
// train in the museum it stops early, so schedule, navigation and bonus times keep their old
// values.
void Train::setData(const Value& record) {
    if (isDisposed() || !record.isRecord())
        return;
    if (!record["UpgradeIds"].isNone())
        mTrainUpgrades->updateUpgrades(record["UpgradeIds"]);
    mTrainProperties->updateProperties(record);
    mIsInMuseum = record["IsInMuseum"].toBool();
    if (mIsInMuseum)
        return;

    create3DTrain();
    // The two are set as a pair, because `getRemainingMuseumTime` counts down from the moment the
    // value came in.
    if (record.has("BlockedTill")) {
        mBlockedUntil = record["BlockedTill"].toInt();
        mRequestTime = nowMs();
    }
    // The first record after a move to or from the museum only resets the flag; its bonus times
    // are not taken over.
    if (mTrainProperties->movedToOrFromMuseum()) {
        mTrainProperties->setMovedToOrFromMuseum(false);
    } else {
        mTrainMechanic->setMechanicDuration(record["Boni"][0].toInt());
        mTrainBoost->setBoostDuration(record["Boni"][1].toInt());
    }
    mDataTime = nowMs();
    applySchedule(record);
    mTrainNavigation->updateNavigation(record);
    setNavigation(record);
}

// Without a next stop the split stays empty, and the assignments below clear the rows before the
// loop, the load and the loop left from the last record.
void Train::applySchedule(const Value& record) {
    SplitSchedule split;
    if (record["NextStop"] != NIL_GUID) {
        const SchedulePlace place{record["LastStop"].toString(), record["Next"].toInt()};
        split = splitSchedule(readScheduleRows(record["Schedule"]), place, isPassengerTrain());
    }
    mScheduleToCircle = std::move(split.toCircle);
    mCurrentWaggons = std::move(split.load);
    mTrainProperties->setSchedule(std::move(split.loop));
}

void Train::updateData(const Callback<>& callback) {
    updateData(callback, {});
}

void Train::updateData(const Callback<>& callback, const Callback<>& onNoRecord) {
    // If no answer is to come, `onNoRecord` runs at once and `callback` is never called. Otherwise
    // both wait in the list for the answer.
    if (!requestRecord({this, &Train::onRecordFailed}))
        onNoRecord();
    else if (callback || onNoRecord)
        mRecordCallbacks.push_back({callback, onNoRecord});
}

void Train::updateTrack() {
    // The poll is set before the request, so that a request dropped without an answer is still
    // repeated. `onRecord` cancels it.
    pollIn(POLL_WHEN_UNANSWERED);
    requestRecord({this, &Train::onGetTrackFail});
}

/// Tells whether an answer is on its way. The request layer drops a second request while the first is under way, so
/// all who ask meanwhile share one answer.
bool Train::requestRecord(const ServerCallback& onFailed) {
    // A refused call leaves the flag as it is, so the result is still true while an earlier
    // request is under way. That request's failure handler then decides for everyone: if it came
    // from `updateTrack`, a failure leads to a new try and the waiters stay in the list.
    if (!isDisposed() && serverCall("Train", "getTrainInfo", {mID}, {this, &Train::onRecord}, onFailed))
        mAwaitsRecord = true;
    return mAwaitsRecord;
}

void Train::onRecord(const DataObject& answer) {
    mAwaitsRecord = false;
    // The list is emptied before anyone is called, so a waiter that asks for another record joins
    // a new list and not the one being walked.
    const std::vector<RecordWaiter> waiters = std::exchange(mRecordCallbacks, {});
    cancelPoll();
    setWaggons({});
    setData(answer.value);
    // Called last, so the waiters find the new data in place.
    for (const RecordWaiter& waiter : waiters)
        waiter.onRecord();
}

void Train::onRecordFailed(const DataObject& failure) {
    mAwaitsRecord = false;
    const std::vector<RecordWaiter> waiters = std::exchange(mRecordCallbacks, {});
    onStdFailed(failure);
    dispatchEvent(EVENT_UPDATE_FAILED, failure.value);
    for (const RecordWaiter& waiter : waiters)
        waiter.onNoRecord();
}

void Train::onGetTrackFail() {
    // Must be reset before asking again. Otherwise a refused retry would still report an answer on
    // its way, and `updateData` would queue callers for it.
    mAwaitsRecord = false;
    updateTrack();
}

void Train::fireDataEvent() {
    warnOfCondition();
    dispatchEvent(UPDATE_EVENT, Value::record({{"current", mTrainNavigation->lastStop()},
                                               {"arrival", mTrainNavigation->arrivalTime()},
                                               {"wait", mTrainNavigation->waitTime()},
                                               {"profit", mTrainProperties->revenueToday()},
                                               {"condition", mTrainProperties->reliability()}}));
}

// Falling from 31 to 29 warns once. Moving between 28 and 30 then stays silent, as exactly 30
// neither warns nor resets; only 31 or more arms the warning again. While another player is being
// watched the flag is not set, so the warning remains due.
void Train::warnOfCondition() {
    const int condition = mTrainProperties->reliability();
    if (condition > POOR_CONDITION) {
        mConditionWarningShown = false;
    } else if (condition < POOR_CONDITION && !mConditionWarningShown && !isWatchingOtherPlayer()) {
        showTrainNotice(SMSData::NOTIFICATION_TRAIN_CONDITION);
        mConditionWarningShown = true;
    }
}

void Train::selectOnMap() {
    core()->region2D()->setCamTarget(this);
    if (!isWatchingOtherPlayer())
        openDetails();
}

void Train::openDetails() {
    core()->requireHud().showTrain(mID);
}

int Train::getMainType() const {
    return ItemIds::getTrainIdBySkinID(mType);
}

int Train::getEra() const {
    return ItemIds::getEra(mType);
}

// One higher than `getEra` gives for the same type.
int Train::getEraByType(int type) {
    return ItemIds::getEra(type) + 1;
}

bool Train::isBonusTrain() const {
    return mType >= FIRST_BONUS_TRAIN;
}

// Goes by the skin, whereas the constant properties and the era go by the type.
std::string Train::getIconName() const {
    return "Trains/" + std::to_string(mSkinID);
}

Value Train::getConstProperties() const {
    return ItemIDUtil::getConstData(mType);
}

int Train::getSlots() const {
    return getConstProperties()["train_slots"].toInt();
}

double Train::calcServiceCosts() const {
    const double factor = core()->propertyManager()->getConstProperty("train_maintenance_price_factor").toDouble();
    return serviceCost(mTrainProperties->price(), mTrainProperties->reliability(), factor);
}

double Train::getRemainingMuseumTime() const {
    // A value of 120 received 30 seconds ago gives 90. It turns negative once the time is over.
    return mIsInMuseum ? 0 : mBlockedUntil - double(nowMs() - mRequestTime) / MS_PER_SECOND;
}

// Also true while a one-way trip is still running, because `splitSchedule` leaves such a trip
// without a loop. `isIdle` tells whether there is a next location.
bool Train::isParked() const {
    const ScheduleRows& loop = mTrainProperties->schedule();
    return loop.empty() || loop.back().nextTarget == ScheduleRow::END;
}

bool Train::isIdle() const {
    return mTrainNavigation->nextLocation() == NIL_GUID;
}

bool Train::hasWaggonsLoaded() const {
    // The load can hold goods with an amount of 0, so a map with entries is not proof of cargo.
    return std::ranges::any_of(mCurrentWaggons, [](const auto& entry) { return entry.second > 0; });
}

// Lists the loop only, not the rows before it. A good loaded at two stops appears twice.
std::vector<Train::ScheduledLoad> Train::getWaggonsBySchedule() const {
    std::vector<ScheduledLoad> loads;
    for (const ScheduleRow& row : mTrainProperties->schedule()) {
        for (const auto& [good, transfer] : row.resources) {
            if (transfer.load > 0)
                loads.push_back({good, transfer.load});
        }
    }
    return loads;
}

// Rows before the loop take precedence, and they are used even while the train waits. In the loop,
// a waiting train gets no route, and for others the navigation's previous stop marks the place to
// start from.
ScheduleRows Train::getScheduleTillEmptyWaggons() const {
    if (!mScheduleToCircle.empty())
        return emptyingRouteBeforeLoop(mScheduleToCircle, mCurrentWaggons);
    if (isWaiting())
        return {};
    const SchedulePlace place{mTrainNavigation->previousLastStop(), mTrainNavigation->previousNext()};
    return emptyingRouteInLoop(mTrainProperties->schedule(), place, mCurrentWaggons, isPassengerTrain());
}

double Train::calcSpeed() const {
    const TrainNavigation& leg = *mTrainNavigation;
    if (isIdle())
        return 0;
    if (!(leg.accelerationTime() > 0))
        return leg.speedKMH();
    // The time under way is the whole time less what is left until arrival. With 100 seconds in
    // all and 95 left, 5 seconds have passed, and an acceleration of 2 gives 10, capped at the
    // leg's speed. There is no slowing down before arrival.
    const double elapsed = leg.overallTime() - (leg.arrivalTime() - nowSeconds());
    return std::min(leg.speedKMH(), elapsed * mTrainUpgrades->acceleration());
}

double Train::calcTime(double metres) const {
    // Without a speed from the navigation the base speed of the upgrades is used, converted from
    // km/h to metres per second, so that a train without a leg gets an estimate too.
    const double speed = mTrainNavigation->speedMPS();
    return travelSeconds(metres, speed != 0 ? speed : mTrainUpgrades->speedBase() / KMH_PER_MPS,
                         mTrainUpgrades->acceleration());
}

double Train::calcTimeForTracklist(double tiles) const {
    return calcTime(tiles * METRES_PER_TILE);
}
