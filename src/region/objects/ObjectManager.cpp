/*
 * Loads the state of the map's cities and factories from the server and spreads it over their
 * objects, which must exist already: a record whose ID matches no object changes none. The factory
 * list starts a chain in which the factories take their records, then chaining and investment
 * majorities are requested, and those answers return through updateChaining and onMajorities.
 * Chaining follows the player whose map is shown and needs that player's card. Game events reach
 * the same objects through handleData, changed display options through updateMapOptions.
 */
#include "region/objects/ObjectManager.h"

#include "base/Clock.h"
#include "base/GUIDUtil.h"
#include "base/Numbers.h"
#include "enums/vestrel/CorporationTitles.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/options/OptionsManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/vcard/VCardManager.h"
#include "region/Region2D.h"
#include "region/effects/FOW.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/tracks/TrackManager.h"

#include <algorithm>
#include <tuple>

namespace {

// std::invoke lets the action be either a lambda that takes the object or a pointer to a member
// function without parameters. The action must not add or remove objects, as the loop is still
// walking the container.
template <class Objects, class Action> void forEachObject(const Objects& objects, Action action) {
    for (const auto& [id, object] : objects)
        std::invoke(action, *object);
}

/// Null while the card has not been asked for.
Ref<VCard> cardOfShownPlayer() {
    const auto map = core()->region2D();
    return map ? core()->vcardManager()->getVCard(map->currentVisibleUser()) : nullptr;
}

void announceChaining(const Value& chaining) {
    // Listeners get one event for both cases: a value of none means that chaining has ended, and
    // sets isChainingActive to false.
    core()->dispatchEvent(CoreEvents::EVENT_CHAINING_UPDATE,
                          Value::record({{"chainingData", chaining}, {"isChainingActive", !chaining.isNone()}}));
}

} // namespace

void ObjectManager::init(const Value&, const Callback<>&) {
    for (const Value& resource : core()->propertyManager()->Get("enabledResources").items())
        mProducedResources.insert(resource.toInt());
}

void ObjectManager::updateCities() {
    serverCall("Location", "getAllTowns", {}, {this, &ObjectManager::onCities});
}

void ObjectManager::onCities(const DataObject& answer) {
    mAllCitiesData = answer.value.items();
    // The negated fields sort downwards: highest level first, then the earliest LastLevelUp, then
    // the most connected players. Of two towns at level 5 with LastLevelUp 100 and 200, the one
    // with 100 comes first. Full ties keep the server's order.
    std::ranges::stable_sort(mAllCitiesData, {}, [](const Value& town) {
        return std::tuple(-town["Level"].toDouble(), town["LastLevelUp"].toDouble(),
                          -town["ConnectedPlayer"].toDouble());
    });
    int rank = 0;
    for (Value& town : mAllCitiesData) {
        // Ranks start at 1 and are not shared, even by tied towns. The rank has to be set before
        // init, so that the city receives it with its record.
        town.set("rank", ++rank);
        if (const auto city = getCity(town["Id"].toString()))
            city->init(town);
    }
}

void ObjectManager::updateFactories() {
    serverCall("Location", "getAllFactories", {}, {this, &ObjectManager::onFactories});
}

void ObjectManager::onFactories(const DataObject& answer) {
    bool isFirst = true;
    for (const Value& record : answer.value.items()) {
        const auto factory = getFactory(record["Id"].toString());
        if (!factory)
            continue;
        factory->init(record);
        // Any factory's details tell the game clock when the next calculation is due.
        if (std::exchange(isFirst, false))
            factory->updateData();
    }
    // Forced, so that a new factory list gets its chaining data even within the minimum interval.
    callChaining(true);
    updateMajorities();
}

void ObjectManager::updateMajorities() {
    const bool showsBadges = core()->optionsManager()->getBoolOption(OptionTypes::VISUAL_MAP_BADGES);
    std::vector<std::string> revealed;
    for (const auto& [id, factory] : getFactories()) {
        if (!core()->fow()->isInFog(factory->position().x, factory->position().y))
            factory->disposeEmblem();
        else if (showsBadges)
            revealed.push_back(id);
    }
    // With badges switched off the list stays empty, and no request is sent.
    getMajorityInvestment(revealed);
}

void ObjectManager::getMajorityInvestment(const std::vector<std::string>& factoryIDs) {
    if (!factoryIDs.empty())
        serverCall("Location", "getInvestMajorities", {Value::listOf(factoryIDs)},
                   {this, &ObjectManager::onMajorities});
}

void ObjectManager::onMajorities(const DataObject& answer) {
    // Only factories named in the answer are touched; the others keep the emblem they have.
    for (const auto& [id, corporation] : answer.value.members()) {
        if (const auto factory = getFactory(id))
            factory->setEmblem(corporation.toString());
    }
}

std::string ObjectManager::getObjectName(std::string_view id) const {
    const auto object = getObject(id);
    return object ? object->getName() : "";
}

std::vector<Ref<City>> ObjectManager::getConnectedCities() const {
    // This is a copy, so the erasing below leaves the manager's own list whole.
    auto cities = mCities;
    std::erase_if(cities, [](const Ref<City>& city) { return !city->isConnected(); });
    return cities;
}

std::vector<Ref<Factory>> ObjectManager::getFactoriesByResourceId(int resourceId) const {
    std::vector<Ref<Factory>> factories;
    for (const auto& [id, factory] : getFactories()) {
        if (factory->getType() == resourceId)
            factories.push_back(factory);
    }
    return factories;
}

void ObjectManager::checkChaining() {
    const auto map = core()->region2D();
    // The card counts only on another player's map. On the own map, or while that card is missing,
    // the player's own association and title decide.
    const auto card = map && map->state() == Region2DProperties::STATE_OTHER_USER ? cardOfShownPlayer() : nullptr;
    const auto own = core()->corporationManager();
    const std::string association = card ? card->getCorporationID() : own->getID();
    const int title = card ? card->getCorporationTitle() : own->getTitle();
    // Neither a player without an association nor a mere applicant causes a request.
    if (association != NIL_GUID && title != CorporationTitles::APPLICANT)
        callChaining(true);
}

void ObjectManager::callChaining(bool force) {
    const std::int64_t now = nowMs() / MS_PER_SECOND;
    const auto card = cardOfShownPlayer();
    // These exits come before the time is noted, so an attempt without a card or an association
    // does not use up the interval.
    if (!card || card->getCorporationID().empty())
        return;
    // Unforced calls are limited in rate, and one that comes exactly MIN_CHAINING_TIME seconds
    // after the last is still dropped.
    if (!force && mLastChainingUpdate && now - *mLastChainingUpdate <= MIN_CHAINING_TIME)
        return;
    // The time is that of sending, not of the answer, and forced calls restart the interval too.
    mLastChainingUpdate = now;
    serverCall("Corporation", "getChaining", {card->getCorporationID()}, {this, &ObjectManager::updateChaining});
}

void ObjectManager::updateChaining(const DataObject& data) {
    // An answer without a value leaves the factories' chaining data as it was and announces
    // nothing; clearing it is the task of dropChaining.
    if (!data.value)
        return;
    for (const auto& [id, chaining] : data.value.members()) {
        if (const auto factory = getFactory(id))
            factory->setChainingData(chaining);
    }
    announceChaining(data.value);
}

void ObjectManager::dropChaining() {
    forEachObject(getFactories(), [](Factory& factory) { factory.setChainingData({}); });
    announceChaining(nullptr);
}

void ObjectManager::activateResource(int resourceId) {
    // Villages are found here too, because their type already names the good they will make. Their
    // state changes before the event goes out, so listeners see them working.
    for (const auto& factory : getFactoriesByResourceId(resourceId))
        factory->setFactoryState(Factory::FACTORY_STATE_LOADS_AND_UNLOADS);
    dispatchEvent(EVENT_NEW_RESOURCE);
    mProducedResources.insert(resourceId);
}

void ObjectManager::handleData(const GameModel& model) {
    using namespace CoreEvents;
    const std::string& type = model.type;
    if (type == EVENT_UPDATE_ERA) {
        // Names and smoke are both evaluated again for the new era.
        forEachObject(getFactories(), &Factory::updateShowName);
        forEachObject(getFactories(), &Factory::updateShowSmoke);
    } else if (type == EVENT_CORPORATION_LEAVE || type == EVENT_CORPORATION_KICK) {
        // The data is dropped locally, without asking the server.
        dropChaining();
    } else if (type == EVENT_TENDERING_UPDATE_ALL || type == EVENT_TENDERING_START ||
               type == EVENT_TENDERING_ANNOUNCEMENT_START) {
        for (const auto& city : getConnectedCities())
            city->handleData(model);
    } else if (type == EVENT_FACTORY_ACTIVATED) {
        activateResource(model.object["resource"].toInt());
    } else if (type == CHANGE_LANGUAGE) {
        // A factory's name is its town's with the quarter, which is a word of the language.
        forEachObject(getObjects(), &MapObject::relabel);
    }
}

void ObjectManager::resetConnections() {
    const auto tracks = core()->trackManager();
    // The track manager is asked anew for each object, so both lost and new connections are taken
    // over.
    for (const auto& [id, object] : getObjects())
        object->setConnection(tracks->isConnected(id));
}

void ObjectManager::updateMapOptions(int type) {
    switch (type) {
    case OptionTypes::VISUAL_MAP_CITYNAMES:
        return forEachObject(getCities(), &City::updateShowName);
    case OptionTypes::VISUAL_MAP_FACTORYNAMES:
        return forEachObject(getFactories(), &Factory::updateShowName);
    case OptionTypes::VISUAL_MAP_SMOKE:
        return forEachObject(getObjects(), &MapObject::updateShowSmoke);
    case OptionTypes::VISUAL_MAP_BADGES:
        // The option must be stored before this call, since its new value is read here. Switching
        // badges on needs a request for the majorities, while switching them off just removes the
        // emblems.
        if (core()->optionsManager()->getBoolOption(type))
            return updateMajorities();
        return forEachObject(getFactories(), &Factory::disposeEmblem);
    }
}

void ObjectManager::dispose() {
    mAllCitiesData.clear();
    AbstractObjectManager::dispose();
}
