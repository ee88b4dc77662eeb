/*
 * Edits a train's loop of stops, estimates its result and sends it to the server. Sending is a
 * chain: `begin` waits and refreshes the train, then `send` either goes back to `begin` because an
 * arrival is too close, or posts the table with a lead-in ahead of the loop. An `Order` carries
 * the callbacks and the train through every try, while the stops are read from the model each
 * time. Estimates treat the stops as a closed loop; the load sums take them from the first one on.
 */
#include "manager/train/TrainSchedule.h"

#include "base/GUIDUtil.h"
#include "enums/vestrel/ResourceIDs.h"
#include "manager/core/Core.h"
#include "manager/quest/QuestController.h"
#include "manager/train/ScheduleTable.h"
#include "manager/train/TrainManager.h"
#include "manager/train/WaggonManager.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrainScheduleUtils.h"
#include "region/trains/Train.h"
#include "region/trains/TrainClock.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {

// As long as the whole arrival window, from 0.25 s before to 0.25 s after. A train 0.2 s short of
// its arrival is 0.3 s past it at the next try, if the arrival time has not changed.
constexpr int APPLY_RETRY_MS = 500;
/// So close to an arrival, the server may see the train at another stop than the client does.
constexpr double ARRIVAL_WINDOW_SECONDS = 0.25;
/// The number of the failure that asks for another try.
constexpr int FAILURE_TRY_AGAIN = 103;
constexpr int DURATION_PER_PLACE = 10;

/// The rows that run before the new loop: those that empty the train, or else the place where it can next turn.
ScheduleRows leadInOf(const Train& train, bool isUnderWay) {
    const TrainNavigation& leg = *train.trainNavigation();
    ScheduleRows rows = train.hasWaggonsLoaded() ? train.getScheduleTillEmptyWaggons() : ScheduleRows();
    // A passenger train's only emptying row is kept just when it is the last stop. Otherwise it is
    // dropped, and the turning place below takes over.
    if (train.isPassengerTrain() && rows.size() == 1 && rows.front().targetPosition != leg.lastStop())
        rows.clear();
    // The lead-in has at least one row. Between A and B that is B, the next stop; for a train
    // standing at A it is A.
    if (rows.empty())
        rows.push_back({.targetPosition = isUnderWay ? leg.nextStop() : leg.lastStop()});
    return rows;
}

// A stop whose map object is missing or is no `StaticObject` earns 0.
int incomeAt(const TrainScheduleEntry& stop) {
    const Ref<StaticObject> place = stop.getMapObject().as<StaticObject>();
    int income = 0;
    for (const auto& [good, waggons] : stop.getUnloadedRessources()) {
        if (place && good != ResourceIDs::PASSENGERS)
            income += place->getPrice(good) * waggons;
    }
    return income;
}

// Only loading takes time, so a stop that merely unloads adds 0. So does a city whose waiting data
// is not there yet.
int loadingTimeAt(const TrainScheduleEntry& stop) {
    if (stop.getCurrentOverallLoad() <= 0)
        return 0;
    if (const Ref<Factory> factory = stop.getMapObject().as<Factory>())
        return factory->getWaitingTime();
    const Ref<City> city = stop.getMapObject().as<City>();
    return city && city->waitTimeData() ? city->waitTimeData()->getFinal() : 0;
}

int waggonsLoadedAt(const TrainSchedule::Entries& stops) {
    int sum = 0;
    for (const Ref<TrainScheduleEntry>& stop : stops)
        sum += stop->getCurrentOverallLoad();
    return sum;
}

// Unloaded waggons are negative numbers, so adding them subtracts: loading 5 at one stop and -3 at
// the next leaves 2.
int waggonsLeftAfter(const TrainSchedule::Entries& stops) {
    int sum = waggonsLoadedAt(stops);
    for (const Ref<TrainScheduleEntry>& stop : stops)
        sum += stop->getCurrentOverallUnload();
    return sum;
}

} // namespace

// Meant for refusals only: the accepted codes 1 and 0 would also come out as unknown errors.
std::string ScheduleAnswer::refusalText(int code) {
    switch (code) {
    case IN_MUSEUM:
        return fmt::format("Error: {}: train is in museum", code);
    case WRONG_POSITION:
        return fmt::format("Error: {}: position data doesnt add up. this might be due to connections issues", code);
    case NOT_ENOUGH_WAGGONS:
        return fmt::format("Error: {}: Not wnough waggons", code);
    case UNBALANCED:
        return fmt::format("Error {}: too many or too few resources unloaded", code);
    case NOT_CONNECTED:
        return fmt::format("Error: {}Selected stations are not connected", code);
    case GOOD_NOT_ACCEPTED:
        return fmt::format("Error: {}: not accepted resource", code);
    default:
        return fmt::format("Unknown error {}", code);
    }
}

/// A schedule on its way to the server.
struct TrainSchedule::Order {
    // Pending callbacks capture the order by value, so it outlives the call that created it.
    AnswerCallback onAnswer;
    ServerCallback onFailed;
    Ref<Train> train;
};

// The id must belong to a train that the manager holds, because its schedule is read at once. The
// lookup uses `mTrainID`, which is declared before `mTrain` and so is already filled, and not the
// parameter, which has been moved from.
TrainSchedule::TrainSchedule(std::string trainID)
    : mTrainID(std::move(trainID)), mTrain(core()->trainManager()->getTrain(mTrainID)) {
    for (const ScheduleRow& row : mTrain->trainProperties()->schedule())
        addStop(row.targetPosition, ScheduleResourceData(row.resources));
}

TrainSchedule::~TrainSchedule() = default;

void TrainSchedule::dispose() {
    // The stops belong to this model and are killed; the train belongs to the `TrainManager` and
    // is only let go.
    killArray(mEntries);
    mTrain = nullptr;
    mTrainID.clear();
    RootObject::dispose();
}

// The stops

void TrainSchedule::addStop(const std::string& location, const ScheduleResourceData& goods) {
    mEntries.push_back(make<TrainScheduleEntry>(location, core()->objectManager()->getObject(location), goods));
}

Ref<TrainScheduleEntry> TrainSchedule::lastStation() const {
    return mEntries.empty() ? nullptr : mEntries.back();
}

// Only the last stop is compared, so going A, B, A gives three stops, while adding a second good
// at the final A merges into it. `mo` must not be null.
Ref<TrainScheduleEntry> TrainSchedule::addEntry(const Ref<MapObject>& mo, int good, int amount) {
    if (const Ref<TrainScheduleEntry> last = lastStation(); last && last->getLocation() == mo->getID()) {
        if (good == ResourceIDs::PASSENGERS)
            last->addPassengers(amount);
        else
            last->addResource(good, amount);
        return nullptr;
    }
    ScheduleResourceData goods;
    goods.addResource(good, amount);
    addStop(mo->getID(), goods);
    return mEntries.back();
}

void TrainSchedule::removeLast() {
    if (!mEntries.empty())
        mEntries.pop_back();
}

// Acts only if the first stop with passengers lets as many board as alight. With 4 and 4 at A,
// that stop becomes +4 and a new last stop at A gets -4. With 4 and 3, or when nobody boards, the
// stops stay as they are.
void TrainSchedule::splitPassengerLoop() {
    const auto found = std::ranges::find_if(
        mEntries, [](const auto& stop) { return stop->getResources().contains(ResourceIDs::PASSENGERS); });
    if (found == mEntries.end())
        return;
    const Ref<TrainScheduleEntry> first = *found;
    const auto [boarding, alighting] = first->transferOf(ResourceIDs::PASSENGERS);
    if (boarding != alighting || boarding == 0)
        return;
    first->setResource(ResourceIDs::PASSENGERS, boarding);
    ScheduleResourceData arrival;
    arrival.setResource(ResourceIDs::PASSENGERS, -alighting);
    addStop(first->getLocation(), arrival);
}

// Sending

void TrainSchedule::apply(const AnswerCallback& onAnswer, const ServerCallback& onFailed, const Ref<Train>& train) {
    applyDelayed(onAnswer, onFailed, train, 0);
}

void TrainSchedule::applyDelayed(const AnswerCallback& onAnswer, const ServerCallback& onFailed,
                                 const Ref<Train>& train, int delayMs) {
    // Without a given train, the id is looked up again instead of using `mTrain`, so the order
    // gets the object that the manager holds now.
    begin({onAnswer, onFailed, train ? train : core()->trainManager()->getTrain(mTrainID)}, delayMs);
}

void TrainSchedule::begin(const Order& order, int delayMs) {
    const auto onRefreshFailed = [this, order](Event& event) {
        releaseEventListeners(order.train);
        DataObject failure;
        failure.value = event.getParam();
        order.onFailed(failure);
    };
    const auto refreshTrain = [this, order, onRefreshFailed] {
        // A failed refresh is reported by an event on the train, not through the callback, so the
        // listener must be in place before `updateData`. Both outcomes release it; left behind, it
        // would call this order's `onFailed` for some later refresh.
        registerEventListener(order.train, Train::EVENT_UPDATE_FAILED, {this, onRefreshFailed});
        order.train->updateData({this, [this, order] { send(order); }});
    };
    delayCall(delayMs, Callback<>(this, refreshTrain));
}

void TrainSchedule::send(const Order& order) {
    const Train& train = *order.train;
    releaseEventListeners(order.train);
    // A train that stands has no arrival to wait for.
    const bool hasLeg = train.trainNavigation()->nextStop() != NIL_GUID;
    // Negative once the arrival time has passed.
    const double remaining = train.trainNavigation()->arrivalTime() - nowSeconds();
    // Goes back through `begin`, not just a delay, because the leg has to be read afresh after the
    // arrival.
    if (hasLeg && std::abs(remaining) < ARRIVAL_WINDOW_SECONDS)
        return begin(order, APPLY_RETRY_MS);

    // Read at the moment of sending, so changes made to the stops during a wait or retry are sent
    // too.
    ScheduleRows stops;
    for (const Ref<TrainScheduleEntry>& stop : mEntries)
        stops.push_back({.targetPosition = stop->getLocation(), .resources = stop->getResources()});
    // A train whose arrival time has passed counts as standing, even if it still names a next
    // stop. Its lead-in then falls back on the last stop.
    const ScheduleRows table =
        buildScheduleTable(leadInOf(train, hasLeg && remaining > 0), stops, train.trainUpgrade()->maxNumWaggons(),
                           [](const auto& from, const auto& to) { return TrainScheduleUtils::findPath(from, to); });

    const auto onFailed = [this, order](const DataObject& failure) {
        if (failure.value["number"].toInt() == FAILURE_TRY_AGAIN)
            begin(order, APPLY_RETRY_MS);
        else
            order.onFailed(failure);
    };
    // A refused schedule still comes as a normal answer with a negative code and goes to
    // `onAnswer`. `onFailed` gets only calls that failed, and 103 among those starts another try
    // with a fresh train.
    serverCall("Train", "setSchedule", {train.getID(), writeScheduleRows(table)},
               {this, [this, order](const DataObject& answer) { onAnswer(order, answer.value.toInt()); }},
               {this, onFailed});
}

void TrainSchedule::onAnswer(const Order& order, int code) {
    if (ScheduleAnswer::isAccepted(code))
        reportQuestSteps();
    // The waggon stock is reloaded after refusals too, and before the caller is told.
    core()->waggonManager()->reloadWaggonData();
    order.onAnswer(code, order.train);
}

void TrainSchedule::reportQuestSteps() const {
    const auto quests = core()->questCtrl();
    if (!quests || !quests->getModel())
        return;
    quests->solveStepQuest(QuestSteps::SCHEDULE_SAVED);
    // Without this test the very first save would report the second-schedule step as well.
    if (quests->getModel()->isPreviousQuestSolved(QuestSteps::SECOND_SCHEDULE_SAVED))
        quests->solveStepQuest(QuestSteps::SECOND_SCHEDULE_SAVED);
    if (mTrain->isPassengerTrain())
        quests->solveStepQuest(QuestSteps::PASSENGER_SCHEDULE_SAVED);
}

// Estimates

TrainSchedule::Estimate TrainSchedule::calcOverallResult() const {
    const auto travelTime = [this](const TrainScheduleEntry& from, const TrainScheduleEntry& to) {
        // A result of 0 or less adds no travel time, so such a leg does not distort the sum.
        const int tiles = TrainScheduleUtils::findWay(from.getLocation(), to.getLocation());
        return tiles > 0 ? mTrain->calcTimeForTracklist(tiles) : 0;
    };
    Estimate estimate;
    for (std::size_t index = 0; index < mEntries.size(); ++index) {
        const TrainScheduleEntry& stop = *mEntries[index];
        estimate.profit += incomeAt(stop);
        estimate.wait += loadingTimeAt(stop);
        // The modulo closes the loop: three stops give the legs 0 to 1, 1 to 2 and 2 to 0.
        estimate.time += travelTime(stop, *mEntries[(index + 1) % mEntries.size()]);
    }
    // Added once at the end: 120 s of travel and 30 s of waiting give a `time` of 150, and `wait`
    // stays 30.
    estimate.time += estimate.wait;
    return estimate;
}

// Adds up the lengths of the paths between neighbouring stops, the way back included. Two paths of
// 3 places each give 6 * 10 = 60. Fewer than two stops make no trip.
int TrainSchedule::getDuration() const {
    if (length() < 2)
        return 0;
    std::size_t places = 0;
    for (std::size_t index = 0; index < mEntries.size(); ++index) {
        const std::string& next = mEntries[(index + 1) % mEntries.size()]->getLocation();
        places += TrainScheduleUtils::findPath(mEntries[index]->getLocation(), next).size();
    }
    return int(places) * DURATION_PER_PLACE;
}

// Loads

TrainSchedule::Entries TrainSchedule::firstStops(int count) const {
    // A negative count means all stops, and one that is too large is cut. With three stops, -1 and
    // 5 both give three, and 2 gives two.
    return {mEntries.begin(), mEntries.begin() + (count < 0 ? length() : std::min(count, length()))};
}

// Lists each stop once for each of its goods, so stops without goods drop out. With two goods at A
// and one at B the list is A, A, B, and `n` = 2 keeps A, A: if A loads 5 waggons in all,
// `getCleanLoad(2)` is 10.
TrainSchedule::Entries TrainSchedule::stopsByGood(int n) const {
    Entries stops;
    for (const Ref<TrainScheduleEntry>& stop : mEntries)
        stops.insert(stops.end(), stop->getResources().size(), stop);
    // The clamp keeps `resize` from growing the list, which would append null stops.
    stops.resize(std::clamp(n, 0, int(stops.size())));
    return stops;
}

int TrainSchedule::getOverallLoad(int count) const {
    return waggonsLeftAfter(firstStops(count));
}

// Ignores unloading: after +5 and -5 this is 5, while `getOverallLoad` is 0.
int TrainSchedule::getCompleteLoad(int count) const {
    return waggonsLoadedAt(firstStops(count));
}

// `target` is a copy that may already hold goods; the stops are joined onto it, and the caller's
// own object does not change.
ScheduleResourceData TrainSchedule::getLoad(ScheduleResourceData target, int count) const {
    for (const Ref<TrainScheduleEntry>& stop : firstStops(count))
        target.join(*stop);
    return target;
}

int TrainSchedule::getCurrentStationLoad(int n) const {
    return waggonsLeftAfter(stopsByGood(n));
}

int TrainSchedule::getCleanLoad(int n) const {
    return waggonsLoadedAt(stopsByGood(n));
}
