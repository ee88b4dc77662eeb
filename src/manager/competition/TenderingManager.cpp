/*
 * Keeps the lists of normal and city competitions in step with the server and republishes their
 * turning points on `Core`. Answers are merged by id, so a record stays the same object while its
 * data changes. New records are followed through their events until they finish or the player
 * completes them. Server calls for a single record look it up again when the answer arrives.
 * init() starts the regular reload; clear() stops it and drops both lists.
 */
#include "manager/competition/TenderingManager.h"

#include "enums/vestrel/ResourceTypes.h"
#include "manager/competition/TenderingDataCity.h"
#include "manager/competition/TenderingDataNormal.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/event/EventManager.h"
#include "manager/licence/LicenceManager.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestSteps.h"
#include "manager/train/TrainManager.h"
#include "mobile/ApplicationRaterCtrl.h"
#include "rules/Competitions.h"
#include "utils/timer/TimerManager.h"

#include <algorithm>

namespace {

constexpr const char* TENDERING_INTERFACE = "Tendering";

// Works for either list and gives null when no record has the id.
template <class Record> Ref<Record> tenderingWithId(const std::vector<Ref<Record>>& records, std::string_view id) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return record->getID() == id; });
    return found == records.end() ? nullptr : *found;
}

// Covers the special rewards that have a manager of their own to reload; for any other type
// nothing happens here.
void reloadWhatWinnerGets(int rewardType) {
    if (rewardType == ResourceTypes::TRAIN)
        core()->trainManager()->updateAll();
    else if (rewardType == ResourceTypes::LICENCE)
        core()->licenceManager()->updateUserLicences();
    else if (rewardType == ResourceTypes::PAYMENT)
        core()->accountManager()->updateAccounts();
}

} // namespace

int TenderingManager::getRewardForPlace(int amount, int place) {
    return competitionReward(amount, place);
}

double TenderingManager::getCityTenderingRewards(int type, int place) {
    return cityCompetitionFactor(type, place);
}

void TenderingManager::init(const Value&, const Callback<>& onReady) {
    // The caller's callback comes before the loaded event, and both wait for the first answer.
    updateAllTenderings({this, [onReady] {
                             onReady();
                             core()->dispatchEvent(CoreEvents::COMPETITIONS_LOADED);
                         }});
    // A second init() would otherwise leave the earlier timer running beside the new one.
    kill(mUpdateTimer);
    mUpdateTimer =
        TimerManager::getInstance()->addRepeatingTimer(UPDATE_INTERVAL_MS, {this, [this] { updateAllTenderings(); }});
}

void TenderingManager::clear() {
    mUpdateTimer = kill(mUpdateTimer);
    // The listeners must be released while the lists still hold the records, thus before
    // killArray().
    for (const Ref<TenderingData>& record : getAllTenderings())
        releaseEventListeners(record);
    killArray(mTenderingsNormal);
    killArray(mTenderingsCity);
}

void TenderingManager::dispose() {
    clear();
    RootObject::dispose();
}

// Loading

template <class Record> bool TenderingManager::merge(std::vector<Ref<Record>>& records, const Value& entries) {
    // The list only grows here: a record that the answer does not name stays. With three known
    // records, an answer with two of them and a new one updates the two, makes the size 4 and
    // returns true. An answer that names only known records returns false.
    const std::size_t known = records.size();
    for (const Value& entry : entries.items()) {
        if (const Ref<Record> record = tenderingWithId(records, entry["Id"].toString()))
            record->update(entry);
        else
            follow(records.emplace_back(make<Record>(entry)));
    }
    return records.size() > known;
}

void TenderingManager::updateAllTenderings(const Callback<>& cb) {
    serverCall(TENDERING_INTERFACE, "getForUser", {},
               {this, [=, this](const DataObject& answer) {
                    // Both lists are merged before the event, so its listeners see them as of the
                    // same answer.
                    merge(mTenderingsNormal, answer.value["Tenderings"]);
                    merge(mTenderingsCity, answer.value["CityTenderings"]);
                    core()->dispatchEvent(CoreEvents::EVENT_TENDERING_UPDATE_ALL);
                    cb();
                }});
}

void TenderingManager::updateCityTenderings(const Callback<>& cb) {
    serverCall(TENDERING_INTERFACE, "getUserCityTenderings", {},
               {this, [=, this](const DataObject& answer) {
                    // The answer itself is the list here. The event is raised only when a
                    // competition was added; known records report their changes through their own
                    // update event.
                    if (merge(mTenderingsCity, answer.value))
                        core()->dispatchEvent(CoreEvents::EVENT_TENDERING_UPDATE_ALL);
                    cb();
                }});
}

void TenderingManager::updateTenderingByID(const std::string& id, const Callback<>& cb) {
    // The id is captured rather than the record, which may be dropped by clear() before the answer
    // comes.
    serverCall(TENDERING_INTERFACE, "getTenderingDetails", {id},
               {this, [=, this](const DataObject& answer) { refresh(getTenderingNormal(id), answer.value, cb); }});
}

void TenderingManager::updateCityTenderingByID(const std::string& id, const Callback<>& cb) {
    serverCall(TENDERING_INTERFACE, "getCityTenderingInfo", {id},
               {this, [=, this](const DataObject& answer) { refresh(getTenderingCity(id), answer.value, cb); }});
}

void TenderingManager::refresh(const Ref<TenderingData>& record, const Value& entry, const Callback<>& cb) {
    // An unknown record or an answer without an "Id" changes nothing and raises no event. The
    // callback runs in either case, so a caller that waits for it can go on.
    if (record && entry["Id"]) {
        record->update(entry);
        core()->dispatchEvent(CoreEvents::EVENT_TENDERING_UPDATE_ALL);
    }
    cb();
}

void TenderingManager::acceptTendering(const std::string& id, bool withMtx, const Callback<>& cb) {
    // The record is marked first, so that listeners of the event and the callback already find it
    // accepted. The event, the callback and the quest report follow even when the record is not in
    // the list.
    const auto onAccepted = [=, this] {
        if (const Ref<TenderingDataNormal> record = getTenderingNormal(id))
            record->accept();
        core()->dispatchEvent(CoreEvents::EVENT_TENDERING_ACCCEPT, Value::record({{"tenderingID", id}}));
        cb();
        QuestSteps::report(QuestSteps::COMPETITION_ACCEPTED);
    };
    serverCall(TENDERING_INTERFACE, "accept", {id, withMtx}, {this, onAccepted});
}

// Following the records

void TenderingManager::follow(const Ref<TenderingData>& record) {
    // The last status has been reached, so no further change will be announced.
    if (record->getStatus() == TenderingData::STATUS_FINISHED)
        return;
    const auto passOn = [&](const char* recordEvent, const char* coreEvent) {
        // The handler outlives this call, so it keeps its own copy of the event name. The
        // parameter it passes on is the record.
        registerEventListener(record, recordEvent, {this, [coreEvent](Event& event) {
                                                        core()->dispatchEvent(coreEvent, event.getParam());
                                                    }});
    };
    passOn(TenderingData::EVENT_ANNOUNCEMENT_START, CoreEvents::EVENT_TENDERING_ANNOUNCEMENT_START);
    passOn(TenderingData::EVENT_START, CoreEvents::EVENT_TENDERING_START);
    registerEventListener(record, TenderingData::EVENT_FINISH, {this, &TenderingManager::onFinish});
    // Registered for both kinds, though only normal competitions raise it.
    registerEventListener(record, TenderingDataNormal::EVENT_ACCOMPLISHED, {this, &TenderingManager::onAccomplished});
}

void TenderingManager::onFinish(Event& event) {
    const auto record = event.getParam().as<TenderingData>();
    // No status follows this one, so there is nothing left to pass on; the record itself stays in
    // its list.
    releaseEventListeners(record);
    updateTenderingByID(record->getID());
    if (record.as<TenderingDataCity>()) {
        // The cities' bonuses show among the timed events.
        releaseDelayCall();
        // The earlier wait is released first, so city competitions that end close together share
        // one reload, counted from the last of them. The event manager is fetched and tested only
        // when the delay is over, as it may be gone by then.
        delayCall(CITY_DELAY, {this, [] {
                                   if (const auto events = core()->eventManager())
                                       events->update();
                               }});
    }
    core()->dispatchEvent(CoreEvents::EVENT_TENDERING_FINISH, record);
}

void TenderingManager::onAccomplished(Event& event) {
    const auto record = event.getParam().as<TenderingDataNormal>();
    // The record raises this event with every answer in which the player has completed, and the
    // refresh below brings another such answer. With the listeners still in place, each refresh
    // would start the next. From here on the record's finish is not passed on either.
    releaseEventListeners(record);
    updateTenderingByID(record->getID());
    core()->profileManager()->update();
    // The record sets the positions before it raises the event, so this is the place from the
    // newest answer.
    if (record->getOwnPosition() == 1) {
        reloadWhatWinnerGets(record->getType());
        ApplicationRaterCtrl::getInstance()->checkMetConditions();
    }
    core()->dispatchEvent(CoreEvents::EVENT_TENDERING_ACCOMPLISHED, record);
}

// Queries

std::vector<Ref<TenderingData>> TenderingManager::getAllTenderings() const {
    // A new list on each call, with the city competitions first. getTendering() searches in this
    // order, so a city competition would be found first if both kinds had the same id.
    std::vector<Ref<TenderingData>> all(mTenderingsCity.begin(), mTenderingsCity.end());
    all.insert(all.end(), mTenderingsNormal.begin(), mTenderingsNormal.end());
    return all;
}

std::vector<Ref<TenderingData>> TenderingManager::getActiveTenderings() const {
    std::vector<Ref<TenderingData>> active = getAllTenderings();
    // Announced competitions are left out too, unlike in getNextTenderingForCity().
    std::erase_if(active, [](const auto& record) { return record->getStatus() != TenderingData::STATUS_ACTIVE; });
    return active;
}

Ref<TenderingData> TenderingManager::getTendering(std::string_view id) const {
    return tenderingWithId(getAllTenderings(), id);
}

Ref<TenderingDataCity> TenderingManager::getTenderingCity(std::string_view id) const {
    return tenderingWithId(mTenderingsCity, id);
}

Ref<TenderingDataNormal> TenderingManager::getTenderingNormal(std::string_view id) const {
    return tenderingWithId(mTenderingsNormal, id);
}

Ref<TenderingData> TenderingManager::getNextTenderingForCity(const std::string& cityID) const {
    Ref<TenderingData> next;
    // Picks the competition that ends soonest, not the one that starts soonest. An active one with
    // 5000 seconds left loses to an announced one that starts in 600 and lasts 1200, because that
    // ends in 1800.
    const auto consider = [&](const Ref<TenderingData>& record) {
        const bool isCurrent = record->getStatus() == TenderingData::STATUS_ANNOUNCEMENT ||
                               record->getStatus() == TenderingData::STATUS_ACTIVE;
        if (isCurrent && record->isOpenInCity(cityID) &&
            (!next || record->getRemainingTime() < next->getRemainingTime()))
            next = record;
    };
    // The comparison is strict, so the first of two equal ones is kept: a normal competition wins
    // over a city one with the same time left. The result is null when none is open in the city.
    std::ranges::for_each(mTenderingsNormal, consider);
    std::ranges::for_each(mTenderingsCity, consider);
    return next;
}
