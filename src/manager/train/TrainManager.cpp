/*
 * Holds one list of trains, keeps it in step with the server's records, and answers queries by
 * filtering copies of it. `updateAll` asks for the records and `applyTrainList` merges them by id;
 * a museum move sends changed records into the same train objects. Trains taken out through the
 * remove methods are killed, and the waggon stock is reloaded afterwards. Bonus engines have no
 * list of their own: they are found by the engine id that `ItemIds` gives for an era.
 */
#include "manager/train/TrainManager.h"

#include "enums/vestrel/EffectTypes.h"
#include "manager/analytics/TrackingEvents.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/GameManager.h"
#include "manager/interfaces/IGameHud.h"
#include "manager/interfaces/SMSData.h"
#include "manager/options/OptionTypes.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestSteps.h"
#include "manager/station/BuildingManager.h"
#include "manager/train/TrainNotices.h"
#include "manager/train/WaggonManager.h"
#include "platform/sound/SoundChannel.h"
#include "region/trains/Train.h"
#include "rules/ItemIds.h"

#include <algorithm>

namespace {

// In the endgame, `hasBonusTrain` uses this index for `CURRENT_ERA` instead of the game's own era.
constexpr int ENDGAME_BONUS_ERA = 6;
constexpr int MAX_AUDIBLE_TRAINS = 4;
// A train takes one of the audible places only above this volume; at exactly 0.1 it does not
// count.
constexpr double AUDIBLE_VOLUME = 0.1;

// Takes the list by value, so erasing works on a copy and the manager's list stays whole. The
// trains themselves are shared, and their order is kept.
template <class Predicate> TrainManager::Trains trainsWhere(TrainManager::Trains trains, Predicate isWanted) {
    std::erase_if(trains, [&](const Ref<Train>& train) { return !isWanted(*train); });
    return trains;
}

bool isAudibleTrain(const Ref<Train>& train) {
    const Ref<SoundChannel> channel = train->getSoundChannel();
    return channel && channel->soundTransform().volume > AUDIBLE_VOLUME;
}

} // namespace

void TrainManager::init(const Value&, const Callback<>&) {
    updateAll();
}

// Two separate questions are settled here: a given user id decides whether the list is replaced,
// and whose id it is decides whether quest steps are reported. Passing the player's own id
// therefore replaces the list and still counts as the player's own.
void TrainManager::updateAll(const Callback<>& callback, const std::string& watchedUserID) {
    const std::string ownID = core()->profileManager()->getUserID();
    const bool replacesList = !watchedUserID.empty();
    const std::string userID = replacesList ? watchedUserID : ownID;
    const bool isOwn = userID == ownID;
    // When replacing, the old trains go before the answer is checked, so an answer without a value
    // leaves an empty list. When merging, the same answer changes nothing. In both cases neither
    // the callback nor the event follows.
    const auto onTrains = [this, callback, replacesList, isOwn](const DataObject& answer) {
        if (replacesList)
            removeAllTrains();
        if (!answer.value)
            return;
        applyTrainList(answer.value, isOwn);
        // The list is complete by now; the caller's callback runs ahead of the event's listeners.
        callback();
        core()->dispatchEvent(CoreEvents::GLOBAL_TRAIN_UPDATE);
    };
    serverCall("Train", "getTrainsOfUser", {userID}, {this, onTrains});
}

// A known id keeps its train object and only gets new data, so references held elsewhere stay
// current. Trains that the records leave out are kept: with A and B held, records for B and C give
// A, B, C.
void TrainManager::applyTrainList(const Value& records, bool isOwn) {
    for (const Value& record : records.items()) {
        const std::string id = record["Id"].toString();
        Ref<Train> train = getTrain(id);
        if (!train) {
            train = make<Train>(id, record["Type"].toInt());
            mTrains.push_back(train);
            // Runs before `setData`, so the passenger test rests on the type passed to the
            // constructor. Trains that were already held are not reported again.
            if (isOwn && train->isPassengerTrain()) {
                QuestSteps::report(QuestSteps::PASSENGER_TRAIN_ADDED);
            }
        }
        train->setData(record);
    }
}

// Ignores null and ids already held. Ids must stay unique, because `getTrain` returns the first
// match only.
void TrainManager::addTrain(const Ref<Train>& train) {
    if (train && !hasTrain(train->getID()))
        mTrains.push_back(train);
}

// The train leaves the list before it is killed, so lookups made during its disposal no longer
// find it. A train that is not in the list is killed all the same.
void TrainManager::removeTrain(const Ref<Train>& train) {
    const Ref<Train> removed = train; // `train` may be an element of the list
    std::erase(mTrains, removed);
    kill(removed);
    reloadWaggons();
}

void TrainManager::removeTrainById(const std::string& trainID) {
    if (const Ref<Train> train = getTrain(trainID))
        removeTrain(train);
}

void TrainManager::removeAllTrains() {
    if (mTrains.empty())
        return;
    killArray(mTrains);
    reloadWaggons();
}

void TrainManager::reloadWaggons() {
    if (const Ref<WaggonManager> waggons = core()->waggonManager())
        waggons->reloadWaggonData();
}

bool TrainManager::hasTrain(const std::string& trainID) const {
    return getTrain(trainID) != nullptr;
}

Ref<Train> TrainManager::getTrain(const std::string& trainID) const {
    const auto found =
        std::ranges::find_if(mTrains, [&](const Ref<Train>& train) { return train->getID() == trainID; });
    return found == mTrains.end() ? nullptr : *found;
}

TrainManager::Trains TrainManager::getTrainsByType(int type) const {
    return trainsWhere(mTrains, [type](const Train& train) { return train.getMainType() == type; });
}

// Without `withParams` the other two arguments are ignored: (false, 5, true) returns the whole
// list, while (true, ANY_TYPE, true) returns what is in the museum.
TrainManager::Trains TrainManager::getSortedTrains(bool withParams, int type, bool museum) const {
    return trainsWhere(mTrains, [&](const Train& train) {
        return !withParams || (train.isInMuseum() == museum && (type == ANY_TYPE || train.getMainType() == type));
    });
}

std::vector<Ref<TrainProperties>> TrainManager::trainProperties() const {
    std::vector<Ref<TrainProperties>> properties;
    for (const Ref<Train>& train : mTrains)
        properties.push_back(train->trainProperties());
    return properties;
}

TrainManager::Trains TrainManager::trainsInMuseum() const {
    return trainsWhere(mTrains, [](const Train& train) { return train.isInMuseum(); });
}

TrainManager::Trains TrainManager::trainsNotInMuseum() const {
    return trainsWhere(mTrains, [](const Train& train) { return !train.isInMuseum(); });
}

TrainManager::Trains TrainManager::passengerTrains() const {
    return trainsWhere(mTrains, [](const Train& train) { return train.isPassengerTrain(); });
}

// Passenger engines in the museum count as well, since only bonus engines are left out.
int TrainManager::passengerEnginesOnLimit() const {
    return int(std::ranges::count_if(
        mTrains, [](const Ref<Train>& train) { return train->isPassengerTrain() && !train->isBonusTrain(); }));
}

TrainManager::Trains TrainManager::passengerTrainsInMuseum() const {
    return trainsWhere(passengerTrains(), [](const Train& train) { return train.isInMuseum(); });
}

TrainManager::Trains TrainManager::passengerTrainsNotInMuseum() const {
    return trainsWhere(passengerTrains(), [](const Train& train) { return !train.isInMuseum(); });
}

// Adds up slots, not trains: two trains that need 1 and 3 slots occupy 4.
int TrainManager::occupiedSlotsInMuseum() const {
    int slots = 0;
    for (const Ref<Train>& train : trainsInMuseum())
        slots += train->getSlots();
    return slots;
}

// An effect of 5 with 7 slots occupied gives -2. Without a station the result is 0, whatever is in
// the museum.
int TrainManager::freeMuseumSlots() const {
    const Ref<BuildingManager> station = core()->effectManager();
    return station ? station->getEffect(EffectTypes::MAX_TRAINS_MUSEUM) - occupiedSlotsInMuseum() : 0;
}

void TrainManager::moveToFromMuseum(const std::string& location, const std::vector<std::string>& toMuseum,
                                    const std::vector<std::string>& fromMuseum, const Callback<>& callback,
                                    const Callback<>& onFailed) {
    // Nothing moves on the client until the server has answered; its records then tell where each
    // train is.
    const auto onMoved = [this, callback](const DataObject& answer) {
        applyMuseumMoves(answer.value);
        QuestSteps::report(QuestSteps::MUSEUM_USED);
        callback();
    };
    serverCall("Train", "moveToFromMuseum", {location, Value::listOf(toMuseum), Value::listOf(fromMuseum)},
               {this, onMoved}, {this, [onFailed] { onFailed(); }});
}

void TrainManager::applyMuseumMoves(const Value& records) {
    int reactivated = 0;
    for (const Value& record : records.items()) {
        const Ref<Train> train = getTrain(record["Id"].toString());
        if (!train)
            continue;
        // The record goes in first, because the museum test below decides by the train's new place
        // whether its 3D model is removed or created.
        train->setData(record);
        train->trainProperties()->setMovedToOrFromMuseum(true);
        if (train->isInMuseum()) {
            train->remove3DTrain();
        } else {
            train->create3DTrain();
            ++reactivated;
        }
    }
    // Only trains that left the museum are announced, with one notice however many they are.
    // Moving trains in shows none.
    if (reactivated > 0)
        showTrainNotice(reactivated == 1 ? SMSData::NOTIFICATION_TRAIN_IN_MUSEUM
                                         : SMSData::NOTIFICATION_TRAINS_IN_MUSEUM);
}

// Only `CURRENT_ERA` is translated; an era given outright is used as it is, even in the endgame.
// The match is on `getType`, whereas `getTrainsByType` compares the main type.
bool TrainManager::hasBonusTrain(int era, bool person) const {
    if (era == CURRENT_ERA) {
        const Ref<GameManager> game = core()->gameManager();
        era = game->isEndgame() ? ENDGAME_BONUS_ERA : game->getEra();
    }
    const int type = ItemIds::getBonusTrainID(era, person);
    return std::ranges::any_of(mTrains, [type](const Ref<Train>& train) { return train->getType() == type; });
}

TrainManager::Trains TrainManager::bonusTrains(bool person) const {
    Trains trains;
    for (int era = 0; era <= core()->gameManager()->getEra(); ++era) {
        // `front()` needs a list that is not empty, hence the test first. This relies on a bonus
        // engine having the same id as its type and its main type.
        if (hasBonusTrain(era, person))
            trains.push_back(getTrainsByType(ItemIds::getBonusTrainID(era, person)).front());
    }
    return trains;
}

std::map<int, Ref<Train>> TrainManager::bonusTrainsDictionary() const {
    std::map<int, Ref<Train>> trains;
    for (const Ref<Train>& train : mTrains) {
        // If two bonus engines share a skin id, the one later in the list is kept.
        if (train->isBonusTrain())
            trains[train->skinID()] = train;
    }
    return trains;
}

void TrainManager::buyBonusTrain(const std::vector<int>& ids, int cost, const Callback<>& callback) {
    core()->requireHud().addPreloaderToActiveScreen();
    // Looks the HUD up again when it runs, since the answer arrives later and the HUD may be gone
    // by then.
    const Callback<> removePreloader{this, [] {
                                         if (const auto hud = core()->hud())
                                             hud->removePreloaderFromActiveScreen();
                                     }};
    const bool isBoth = ids.size() > 1;
    const auto onBought = [this, isBoth, cost, removePreloader] {
        core()->trackPurchase(isBoth ? TrackingEvents::GOLD_BONUSTRAIN_TWO : TrackingEvents::GOLD_BONUSTRAIN_ONE, cost);
        // On success the preloader is handed on to `updateAll`, so it stays up until the bought
        // engines are in the list.
        updateAll(removePreloader);
    };
    // The ids themselves are the call's arguments, one for each engine.
    serverCall("Payment", isBoth ? "buyBothBonusTrain" : "buyBonusTrain", ValueList(ids.begin(), ids.end()),
               {this, onBought}, {this, [removePreloader] { removePreloader(); }});
    callback();
}

void TrainManager::updateMapOptions(int type) {
    if (type != OptionTypes::VISUAL_MAP_SMOKE)
        return;
    for (const Ref<Train>& train : mTrains)
        train->updateShowSmoke();
}

// Counts the audible trains in the whole list. With 5 of them, the given train loses its channel;
// with exactly 4, nothing changes; with 2, up to two silent trains are asked to get a channel.
void TrainManager::validateTrainSound(Train& train) {
    auto audible = std::ranges::count_if(mTrains, isAudibleTrain);
    if (audible > MAX_AUDIBLE_TRAINS) {
        train.setSoundChannel(nullptr);
        return;
    }
    // Goes from the newest train back and passes over those that have a channel, however quiet.
    // Each train asked counts at once, whatever volume it ends up with.
    for (auto other = mTrains.rbegin(); other != mTrains.rend() && audible < MAX_AUDIBLE_TRAINS; ++other) {
        if (!(*other)->getSoundChannel()) {
            (*other)->updateSoundChannel();
            ++audible;
        }
    }
}

void TrainManager::dispose() {
    // Does not go through `removeAllTrains`, so no waggon reload starts while the manager is being
    // disposed.
    killArray(mTrains);
    RootObject::dispose();
}
