/*
 * Gathers what a search game is made from and carries the player's actions to the server. Loading
 * runs in a chain: init reads the data file, onFile parses it and picks the search events, and the
 * server's answer on found places completes the input for minigameRecords. A break in the chain
 * ends it without a callback. Finds and redemptions are single calls that hand the same object
 * back to the caller once the server has agreed; nothing in the models is changed here.
 */
#include "manager/event/MinigameSearchManager.h"

#include "base/Json.h"
#include "base/Log.h"
#include "manager/core/Core.h"
#include "manager/event/EventManager.h"
#include "manager/event/MinigameSearchConfig.h"
#include "platform/io/FileLoader.h"
#include "region/Region2D.h"

#include <algorithm>

std::vector<MinigameSearchGameRecord> minigameRecords(const std::vector<Value>& events, const Value& state,
                                                      const MinigamePrizeLists& prizes, int mapWidth, int mapHeight) {
    // The server's answer is not divided by game, so these positions go into every record, and the
    // found places are matched by id alone.
    std::vector<int> toRedeem;
    for (const Value& position : state["toRedeem"].items())
        toRedeem.push_back(position.toInt());
    const Value found = state["foundLocations"];
    const auto isFound = [&](const Value& id) {
        // Loose equality, so that an id still matches when one side holds it as a number and the
        // other as text.
        return std::ranges::any_of(found.items(), [&](const Value& entry) { return entry.looseEquals(id); });
    };

    std::vector<MinigameSearchGameRecord> records;
    for (const Value& event : events) {
        MinigameSearchGameRecord& record = records.emplace_back();
        record.type = event["Effects"][MinigameSearchConfig::EVENT_EFFECTS_TYPE].toInt();
        const Value places = event["Locations"];
        for (int i = 0; i < places.size(); ++i) {
            const Value place = places[i];
            // The last place in the event's list is the special one: of five places, index 4 gives
            // 4 + 1 == 5. The order of the list therefore matters and must be kept.
            record.places.push_back({place["Location"].toString(), isFound(place["Location"]), i + 1 == places.size(),
                                     place["X"].toInt(), place["Y"].toInt()});
        }
        record.toRedeem = toRedeem;
        // A type without an entry in the file keeps an empty prize list, which makes its game
        // inactive from the start.
        if (const auto list = prizes.find(record.type); list != prizes.end())
            record.prizes = list->second;
        record.mapWidth = mapWidth;
        record.mapHeight = mapHeight;
    }
    return records;
}

void MinigameSearchManager::init(const GamesCallback& callback, const Callback<>& additionalCb) {
    FileLoader::load(
        core()->appURL() + DATA_FILE,
        {this, [=, this](const std::string& contents) { onFile(contents, callback, additionalCb); }},
        {this, [](const std::string& reason) { logWarning("The search games cannot be read: {}", reason); }});
}

// Parses the file before anything is asked of the server, so a damaged file costs no call and
// leaves the caller without an answer.
void MinigameSearchManager::onFile(const std::string& contents, const GamesCallback& callback,
                                   const Callback<>& additionalCb) {
    const std::optional<Value> file = parseJson(contents);
    if (!file || !file->isRecord())
        return logWarning("The search games are damaged");
    std::vector<Value> events;
    if (const auto manager = core()->eventManager()) {
        for (const auto& event : manager->getMinigames())
            events.push_back(Value::record({{"Effects", event->getEffects()}, {"Locations", event->getLocations()}}));
    }
    // No search event is a valid result: the caller gets an empty list at once and the server is
    // not asked.
    if (events.empty())
        return callback({}, additionalCb);
    const auto map = core()->region2D();
    const int width = map ? map->mapWidth() : 0;
    const int height = map ? map->mapHeight() : 0;
    // Everything is captured by value because the answer can arrive after this function has
    // returned. The prizes are parsed here once and kept for it.
    const auto onState = [=, prizes = minigamePrizeLists(*file)](const DataObject& answer) {
        callback(minigameRecords(events, answer.value, prizes, width, height), additionalCb);
    };
    serverCall("Event", "GetAlreadyFoundLocation", {}, {this, onState});
}

void MinigameSearchManager::findObject(const Ref<MinigameSearchObjectModel>& object, const FoundCallback& callback,
                                       const Callback<>& additionalCb) {
    // The present is still unmarked while the call is under way; the callback is what marks it.
    serverCall("Event", "findLocation", {object->locationID()}, {this, [=] { callback(object, additionalCb); }});
}

void MinigameSearchManager::redeemObject(const Ref<MinigameSearchRewardModel>& prize, const RedeemedCallback& callback,
                                         const Callback<>& additionalCb) {
    // On a refusal neither the callback nor additionalCb runs, so a caller must not rely on
    // additionalCb to end a waiting state. An answer that is not a boolean counts as a yes.
    const auto onAnswer = [=](const DataObject& answer) {
        // The server may say no by answering false; the prize then stays to be redeemed.
        if (answer.value.isBool() && !answer.value.toBool())
            return logWarning("The server did not redeem prize {}", prize->position);
        callback(prize, additionalCb);
    };
    serverCall("Event", "redeemLocation", {prize->position}, {this, onAnswer});
}
