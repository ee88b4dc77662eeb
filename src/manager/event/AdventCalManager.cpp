/*
 * Fetches the calendar in two steps: the data file gives the doors and their prizes, then the
 * server tells which are open. The result goes to the given callback together with additionalCb,
 * which is handed through and not called here. Opening a door sorts a refusal, which is a normal
 * result, from other failures.
 */
#include "manager/event/AdventCalManager.h"

#include "base/Json.h"
#include "base/Log.h"
#include "enums/vestrel/EventType.h"
#include "enums/vestrel/ServerExceptions.h"
#include "manager/core/Core.h"
#include "manager/event/EventManager.h"
#include "platform/io/FileLoader.h"

namespace {

/// The server's word for a door that is not today's or is open already.
constexpr int DOOR_REFUSED = 2;

// Both parts must match: the same number under another exception type is not a refusal.
bool isRefusedDoor(const DataObject& failure) {
    return failure.value["type"] == Value(ServerExceptions::RESOURCE) &&
           failure.value["number"].toInt() == DOOR_REFUSED;
}

} // namespace

void AdventCalManager::init(const DaysCallback& callback, const Callback<>& additionalCb) {
    FileLoader::load(
        core()->appURL() + DATA_FILE,
        {this, [=, this](const std::string& contents) { onFile(contents, callback, additionalCb); }},
        {this, [](const std::string& reason) { logWarning("The advent calendar cannot be read: {}", reason); }});
}

void AdventCalManager::onFile(const std::string& contents, const DaysCallback& callback,
                              const Callback<>& additionalCb) {
    const std::optional<Value> file = parseJson(contents);
    if (!file || !file->isRecord())
        return logWarning("The advent calendar is damaged");
    const std::vector<AdventCalDay> days = adventCalendarDays(*file);
    const auto events = core()->eventManager();
    // Checked once the file is there, since the event may have gone meanwhile. Without it the
    // server is not asked and the days go out as the file gives them.
    if (!events || !events->getEventDataByType(EventType::ADVENT_CALENDAR))
        return callback(days, additionalCb);
    const auto onState = [=](const DataObject& answer) {
        // The captured list is const inside the lambda, so the doors are marked on a copy.
        std::vector<AdventCalDay> marked = days;
        markOpenedDoors(marked, answer.value["openDoors"]);
        callback(marked, additionalCb);
    };
    serverCall("Event", "getInfoAdventCalender", {}, {this, onState});
}

void AdventCalManager::openDoor(const Ref<AdventCalObjectModel>& door, const DoorCallback& callback,
                                const Callback<>& additionalCb) {
    const auto onFailed = [=, this](const DataObject& failure) {
        if (isRefusedDoor(failure))
            callback(false, door, additionalCb);
        else
            onStdFailed(failure);
    };
    // A plain answer of false takes the same path as a refusal: the callback gets false.
    serverCall("Event", "openDoor", {},
               {this, [=](const DataObject& answer) { callback(answer.value.toBool(), door, additionalCb); }},
               {this, onFailed});
}
