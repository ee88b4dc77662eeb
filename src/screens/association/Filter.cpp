/*
 * Builds the entries of the town and country lists once and hands them out through a single shared
 * instance. onCreate reads the towns from the map, marks those the tracks reach and passes them to
 * townList, while countryList needs only the translated texts. A flag beside the singleton records
 * whether it has been asked for, so release() can skip an instance that was never requested.
 */
#include "screens/association/Filter.h"

#include "base/GUIDUtil.h"
#include "base/Teardown.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrackManager.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

// Inclusive: country IDs run from 1 to this number, and each needs a text "IDS_COUNTRY_<id>" and
// an icon "Flags/<id>".
constexpr int LAST_COUNTRY = 207;
constexpr const char* CITY_ICON = "Icons/IcoCity-64";

bool sInitialized = false;

Value townEntry(const Filter::Town& town, bool withIcon) {
    Value entry = Value::record({{"label", town.name}, {"ID", town.id}, {"isName", true}});
    if (withIcon)
        entry.set("extraIcon", CITY_ICON);
    return entry;
}

// The ID is a Value because towns are identified by strings and countries by numbers.
Value allEntry(Value id) {
    return Value::record({{"label", Locale::translate("IDS_ALL")}, {"ID", std::move(id)}, {"isName", true}});
}

} // namespace

Ref<Filter> Filter::getInstance() {
    sInitialized = true;
    return Singleton<Filter>::instance();
}

bool Filter::initialized() {
    return sInitialized;
}

void Filter::release() {
    if (sInitialized)
        Singleton<Filter>::reset();
    sInitialized = false;
}

// The home town has the icon whether connected or not, the others only when connected. With A, B,
// C given, B as home and C connected, the result is "All", B with icon, A, C with icon. If the
// home ID is not among the towns, the entry after "All" is simply the first town.
ValueList Filter::townList(const std::vector<Town>& towns, const std::string& homeTownID) {
    ValueList entries{allEntry(NIL_GUID)};
    const auto home = std::ranges::find(towns, homeTownID, &Town::id);
    if (home != towns.end())
        entries.push_back(townEntry(*home, true));
    for (const Town& town : towns) {
        // The home town is already in, so it must not appear twice.
        if (town.id != homeTownID)
            entries.push_back(townEntry(town, town.connected));
    }
    return entries;
}

ValueList Filter::countryList() {
    ValueList countries;
    for (int country = 1; country <= LAST_COUNTRY; ++country) {
        const std::string id = std::to_string(country);
        countries.push_back(Value::record({{"label", Locale::translate("IDS_COUNTRY_" + id)},
                                           {"ID", country},
                                           {"extraIcon", "Flags/" + id},
                                           {"isName", true}}));
    }
    // UTF-8 in byte order sorts as the code units do.
    std::ranges::stable_sort(countries, {}, [](const Value& entry) { return entry["label"].toString(); });
    // Inserted after the sort, so that "All" stays at ALL_INDEX whatever its translation is.
    countries.insert(countries.begin(), allEntry(0));
    return countries;
}

void Filter::onCreate() {
    RootObject::onCreate();
    std::vector<Town> towns;
    const Ref<TrackManager> tracks = core()->trackManager();
    // Without a track manager every town counts as not connected.
    for (const Ref<City>& city : core()->objectManager()->getCitiesSortByType(0))
        towns.push_back({city->getID(), city->getName(), tracks && tracks->isConnected(city->getID())});
    mCitiesData = townList(towns, core()->profileManager()->getLocationID());
    mCountriesData = countryList();
}

void Filter::dispose() {
    mCitiesData.clear();
    mCountriesData.clear();
    RootObject::dispose();
}
