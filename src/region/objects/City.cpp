/*
 * Turns server records into a town's state and picture. `init` takes the basic record and draws
 * the town; `updateData` asks for the details, and `onUpdateData` works goods, passengers, wait
 * time and consumption out of them before it tells the listeners. Once a countdown is set, every
 * arrival of details also checks whether the town has risen, and a timer asks for new details when
 * the countdown should be over. The megacity flag set at the end of that path changes the picture,
 * the endgame displays and how often details may be requested.
 */
#include "region/objects/City.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "enums/vestrel/ObjectTypes.h"
#include "enums/vestrel/ResourceIDs.h"
#include "manager/city/DeliveryData.h"
#include "manager/competition/TenderingDataCity.h"
#include "manager/competition/TenderingDataNormal.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "manager/interfaces/IGameHud.h"
#include "manager/options/OptionsManager.h"
#include "manager/properties/IPropertyManager.h"
#include "region/Region2D.h"
#include "region/layer/CounterScale.h"
#include "region/layer/EndgameMegacitiesLayer.h"
#include "region/objects/CityPassengerData.h"
#include "region/objects/TenderingInfoCity.h"
#include "region/objects/TenderingInfoNormal.h"
#include "region/trains/FXRegion.h"
#include "region/trains/WaitingTrainLayer.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "utils/Utils.h"
#include "utils/timer/TimerManager.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int CITY_TYPE = -1;
constexpr double CITY_LABEL_OFFSET = 40;
constexpr int LEVELS_PER_IMAGE = 4;
constexpr int LAST_ERA_MAX_LEVEL = 80;
constexpr std::size_t MAX_REQUIRED_RESOURCES = 4;
constexpr Point MEGACITY_PIVOT{0.6, 0.75};
constexpr int MEGACITY_UPDATE_GAP_MS = 1000;
constexpr int OVERLAY_REFRESH_SECONDS = 30;
/// How far above the town a competition's panel stands.
constexpr double TENDERING_MARKER_HEIGHT = 60;

double secondsSince(std::int64_t timeMs) {
    return double(nowMs() - timeMs) / MS_PER_SECOND;
}

} // namespace

// Level 1 has a picture of its own, levels 2 to 4 share the second, and then every four levels get
// the next: level 5 gives (5 - 1) / 4 + 2 = 3, so "city03". From level 45 on the result stays at
// 13, so `MAX_CITY_LEVEL` limits the picture number here, not the level.
std::string City::imageNameForLevel(int level) {
    const int index = level < 2 ? 1 : std::min((level - 1) / LEVELS_PER_IMAGE + 2, MAX_CITY_LEVEL);
    return "city" + Utils::ndigits(index, 2);
}

std::string City::nameOf(int nameID) {
    return translate("IDS_CITY_NAME_" + Utils::ndigits(nameID, 3) + "_" +
                     core()->propertyManager()->townNamePackage(core()->scenarioType()));
}

City::City(std::string id, int column, int row, int nameID) : StaticObject(std::move(id), column, row, CITY_TYPE) {
    mObjectType = ObjectTypes::CITY;
    mName = nameOf(nameID);
}

void City::init(const Value& data) {
    // The base call may change `mLevel`, so the old value is kept to send the event only on a real
    // change.
    const int formerLevel = mLevel;
    StaticObject::init(data);
    if (mLevel != formerLevel)
        dispatchEvent(CITY_LEVEL_UPDATED, Value::record({{"id", mID}}));
    // Has to come before `createImage` below, which picks the picture by the megacity flag. A
    // later record without `is_capital` does not take the flag away.
    if (data["is_capital"])
        setAsMetropolis();
    mConnectedPlayers = data["ConnectedPlayer"].toInt();
    mRank = data["rank"].toInt();
    createImage();
    setSmokeData();
    updateShowSmoke();
}

void City::createImage() {
    const std::string name = isMetropolis() ? "megacity01" : imageNameForLevel(mLevel);
    setBuildingImage(name, region()->getCityTex(name), *mContainer, isMetropolis() ? MEGACITY_PIVOT : Point{0.5, 0.5});
}

void City::setSmokeData() {
    // The smoke points are listed by picture name, so the picture must be set before this runs.
    setSmokePoints(core()->propertyManager()->getProperty("const_city_smoke")[getTextureName()]);
}

void City::updateShowSmoke() {
    setShowSmoke(core()->optionsManager()->getBoolOption(OptionTypes::VISUAL_MAP_SMOKE));
}

bool City::getShowName() const {
    return core()->optionsManager()->getBoolOption(OptionTypes::VISUAL_MAP_CITYNAMES);
}

Ref<FXElement> City::getTFTemplate() const {
    return LibraryManager::getInstance()->getTemplate("tUICityName");
}

double City::getYOffset() const {
    return CITY_LABEL_OFFSET;
}

void City::onShow(bool add) {
    StaticObject::onShow(add);
    mCityVisible = true;
}

void City::onHide() {
    StaticObject::onHide();
    mCityVisible = false;
}

void City::selectOnMap() {
    core()->requireHud().showCity(mID);
}

int City::maxLevel() const {
    const int era = core()->gameManager()->getEra();
    if (era >= GameManager::LAST_ERA)
        return LAST_ERA_MAX_LEVEL;
    // Eras count from 0: if the property were 12, era 2 would allow 12 * 3 = 36 levels.
    return core()->propertyManager()->getConstProperty("city_levels_per_epoch").toInt() * (era + 1);
}

void City::updateData(const Callback<>& onStored) {
    // The time is stored even when the request is then skipped, so calls to a megacity that keep
    // coming less than a second apart hold each other back until there is a pause.
    const auto lastCall = std::exchange(mLastUpdateTime, nowMs());
    if (!isMetropolis() || !lastCall || nowMs() - *lastCall >= MEGACITY_UPDATE_GAP_MS)
        requestDetails("getTownDetails", onStored);
}

void City::onUpdateData(const DataObject& data) {
    // The goods of a rising megacity start afresh.
    if (!isMetropolis() && mEndgameStartTimeUpdateTime && getEndgameStartTime() < 0)
        mDeliveries.clear();
    updateDeliveries(data.value);
    // Must follow the clearing above: this call can set the megacity flag, and with the flag set
    // the old goods would no longer be cleared.
    checkCapitalState();

    // Listeners and the caller's callback read these, so they come before the base.
    const Value storagesInfo = data.value["StoragesInfo"];
    mWaitTimeData.emplace(storagesInfo["WaitTime"], storagesInfo["InstantLoadingTokens"].toInt());
    updatePassengers(storagesInfo["Storages"]);
    const int interval = core()->propertyManager()->getConstProperty("city_consumption_update_interval").toInt();
    // The remainder keeps the sign of `LastConsumption`: with an interval of 60, a value of -130
    // gives 60 - 10 = 50 seconds to go. The interval is a divisor and must not be 0.
    mConsumeInterval = interval + data.value["LastConsumption"].toInt() % interval;
    mLastConsumeUpdateTime = nowMs();
    setSmokeData();

    StaticObject::onUpdateData(data);
    dispatchEvent(CITY_DATA_UPDATED, Value::record({{"id", mID}}));
}

// Joins `Priorities`, a record of priority by resource, with the storage records, and updates or
// creates a delivery for each match. Deliveries that `Priorities` does not name stay in the list
// unchanged.
void City::updateDeliveries(const Value& details) {
    mRequiredResources.clear();
    // Each priority is matched against every storage, so each storage's resource is read once.
    std::vector<std::pair<int, Value>> storages;
    for (const Value& storage : details["StoragesInfo"]["Storages"].items())
        storages.emplace_back(storage["ResourceId"].toInt(), storage);
    for (const auto& [key, value] : details["Priorities"].members()) {
        const int resource = Value(key).toInt();
        const int priority = value.toInt();
        // A finished good is updated from its priority alone, whether or not there is a storage
        // for it.
        if (priority == DeliveryData::PRIORITY_FINISHED) {
            updateDelivery(Value::record({{"ResourceId", resource}, {"priority", priority}}));
            continue;
        }
        // The limit applies to this list only: a fifth required good still gets its delivery
        // below.
        if (priority == DeliveryData::PRIORITY_REQUIRED && mRequiredResources.size() < MAX_REQUIRED_RESOURCES)
            mRequiredResources.push_back(resource);
        for (auto& [storageResource, storage] : storages) {
            if (storageResource == resource)
                updateDelivery(storage.set("priority", value));
        }
    }
}

// An existing delivery is updated in place, so whoever holds a reference to it sees the new
// figures, and a resource does not get a second entry.
void City::updateDelivery(const Value& row) {
    if (const auto delivery = getDeliveriesForResource(row["ResourceId"].toInt()))
        delivery->update(row);
    else
        mDeliveries.push_back(make<DeliveryData>(row, nullptr, mID));
}

void City::updatePassengers(const Value& storages) {
    if (mLevel < PASSENGER_LEVEL)
        return;
    if (!mPassengerData)
        mPassengerData = make<CityPassengerData>();
    // Only the first storage of passengers counts. If there is none, the former figures stay.
    for (const Value& storage : storages.items()) {
        if (storage["ResourceId"].toInt() == ResourceIDs::PASSENGERS)
            return mPassengerData->updatePassengerData(storage);
    }
}

Ref<DeliveryData> City::getDeliveriesForResource(int resource) const {
    for (const auto& delivery : mDeliveries) {
        if (delivery->resourceID() == resource)
            return delivery;
    }
    return {};
}

std::vector<Ref<DeliveryData>> City::getDeliveriesForEndgame() const {
    auto sorted = mDeliveries;
    // The tuples are compared in descending order, so passengers, whose first field is false, come
    // last. Among goods the higher priority leads, then the larger amount: of two equal priorities
    // with 40 and 70 tons, the 70 comes first. The sorting works on a copy, and `mDeliveries`
    // keeps its order.
    std::ranges::stable_sort(sorted, std::greater(), [](const Ref<DeliveryData>& good) {
        return std::tuple(good->resourceID() != ResourceIDs::PASSENGERS, good->priority(), good->amount(),
                          good->resourceID());
    });
    return sorted;
}

std::vector<int> City::getUnloadResources() const {
    std::vector<int> resources;
    for (const Value& resource : details()["StoragesInfo"]["Incoming"].items())
        resources.push_back(resource.toInt());
    return resources;
}

bool City::isNeededResource(int resource) const {
    return std::ranges::count(getUnloadResources(), resource) > 0;
}

int City::getConsumeInterval() const {
    // Counts down from the value stored with the last details: 50 stored and 20 seconds gone give
    // 30. It falls below zero when new details are overdue.
    return mConsumeInterval - toInt32(secondsSince(mLastConsumeUpdateTime));
}

void City::deliver(const std::string& trainID, const Value& cargo) {
    dispatchEvent(DELIVER_EVENT, Value::record({{"trainID", trainID}, {"cargo", cargo}}));
    if (!isMetropolis() || core()->requireHud().isWoPMode())
        return;
    // True for a load that fills up its good: with 90 of 100 tons there, a load of 10 is enough.
    // The megacity then asks for details at once, subject to the gap in `updateData`.
    const auto finishesGood = [this](const Value::Member& load) {
        const auto delivery = getDeliveriesForResource(Value(load.key).toInt());
        return delivery && !delivery->isFinished() && delivery->amount() + load.value.toDouble() >= delivery->limit();
    };
    if (std::ranges::any_of(cargo.members(), finishesGood))
        updateData();
}

void City::handleData(const GameModel& model) {
    if (model.type == CoreEvents::EVENT_TENDERING_UPDATE_ALL || model.type == CoreEvents::EVENT_TENDERING_START ||
        model.type == CoreEvents::EVENT_TENDERING_ANNOUNCEMENT_START)
        updateTenderingMarker();
}

// Brings the panel in line with the next competition for this town: it goes when there is none,
// stays while id and status are the same, and is otherwise built anew.
void City::updateTenderingMarker() {
    const auto competitions = core()->tenderingManager();
    const Ref<TenderingData> next = competitions ? competitions->getNextTenderingForCity(mID) : nullptr;
    // The panel may have been disposed of elsewhere, and the reference must be dropped before its
    // status is read.
    if (mTenderingMarker && mTenderingMarker->isDisposed())
        mTenderingMarker = nullptr;
    if (!next)
        return void(mTenderingMarker = kill(mTenderingMarker));
    if (mTenderingMarker && mTenderingMarker->getStatus() == next->getStatus() &&
        mTenderingMarker->getTenderingID() == next->getID())
        return;
    mTenderingMarker = kill(mTenderingMarker);
    const Ref<FXRegion> overlay = region()->getFX();
    // The old panel is already gone here, so without the overlay the town has none until the next
    // competition event.
    if (!overlay || !overlay->getWaitingTrainLayer())
        return;
    if (const auto delivery = next.as<TenderingDataNormal>())
        mTenderingMarker = make<TenderingInfoNormal>(delivery);
    else
        mTenderingMarker = make<TenderingInfoCity>(next.as<TenderingDataCity>(), mID);
    mTenderingMarker->setX(getPosition().x);
    mTenderingMarker->setY(getPosition().y - TENDERING_MARKER_HEIGHT);
    overlay->getWaitingTrainLayer()->addChild(mTenderingMarker);
    counterScale(*mTenderingMarker, *overlay->getWaitingTrainLayer());
}

void City::updateEndgameStartTime(double seconds) {
    // The extra second keeps the countdown from ending early: 12 is stored as 13.
    mTimeUntilCapital = toInt32(seconds) + 1;
    mEndgameStartTimeUpdateTime = nowMs();
}

int City::getEndgameStartTime() const {
    // With 13 stored, 5 seconds later this gives 8. Without a countdown `mTimeUntilCapital` is
    // still -1, so the result is negative however much time has passed.
    return toInt32(mTimeUntilCapital - secondsSince(mEndgameStartTimeUpdateTime.value_or(mDataTime)));
}

// Acts only on a town that is listed in the capitals data, has a countdown and has not risen yet.
// A countdown below zero raises it at once; otherwise its waiting display is shown and the timer
// set.
void City::checkCapitalState() {
    if (!mEndgameStartTimeUpdateTime || isMetropolis() || !core()->gameManager()->capitalsData().contains(mID))
        return;
    const int seconds = getEndgameStartTime();
    if (seconds < 0)
        return setAsMetropolis();
    if (const auto layer = endgameLayer())
        layer->addCityResourceDisplay(this, true);
    // Every arrival of details gets here again, so the former timer is replaced and only one is
    // pending.
    mMetropolisTimeout = kill(mMetropolisTimeout);
    // The countdown reads 0 for a while after the server's has ended: look again each second until the town rises.
    const auto delayMs = std::min<std::int64_t>(std::max(seconds, 1) * std::int64_t(MS_PER_SECOND), INT32_MAX);
    // The delay is an `int` in milliseconds, which ends just short of 25 days: 30 days would be
    // 2,592,000,000 and are cut to 2,147,483,647. The details requested then lead back here and
    // set the timer for the rest.
    mMetropolisTimeout = TimerManager::getInstance()->addTimer(int(delayMs), {this, [this] { updateData(); }});
}

void City::setAsMetropolis() {
    mMetropolisTimeout = kill(mMetropolisTimeout);
    setFlag(FLAG_METROPOLIS);
    mUpdateDetailsScreen();
    // Without a picture there is nothing to replace: `init` sets the flag first and draws the
    // megacity itself.
    if (mImage)
        createImage();
    if (const auto layer = endgameLayer()) {
        layer->removeWaitingDisplay(mID);
        layer->addCityResourceDisplay(this);
    }
}

Ref<EndgameMegacitiesLayer> City::endgameLayer() const {
    const Ref<FXRegion> overlay = region()->getFX();
    return overlay ? overlay->getEndgameLayer() : nullptr;
}

void City::startOverlayRefreshTimer() {
    mLastOverlayRefreshTime = nowMs();
}

int City::getOverlayRefreshTime() const {
    // Twelve seconds after the start this gives 18. A timer that was never started gives -1, the
    // same as one that is over.
    return mLastOverlayRefreshTime ? toInt32(OVERLAY_REFRESH_SECONDS - secondsSince(*mLastOverlayRefreshTime)) : -1;
}

void City::dispose() {
    mMetropolisTimeout = kill(mMetropolisTimeout);
    // The panel lies in the overlay's layer, not in the town's own container, so it has to be
    // removed separately.
    mTenderingMarker = kill(mTenderingMarker);
    mUpdateDetailsScreen = {};
    mPassengerData = kill(mPassengerData);
    mWaitTimeData.reset();
    mRequiredResources.clear();
    mDeliveries.clear();
    StaticObject::dispose();
}
