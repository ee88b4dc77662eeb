#include "localworld/game/Call.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Cities.h"

namespace localworld {
namespace {

constexpr std::size_t CAPITAL_CANDIDATES = 10;

} // namespace

/// The largest cities, which become capitals when the last era is over.
SERVER_FUNCTION(Endgame, getAllCapitals) {
    std::vector<std::pair<Id, const City*>> cities;
    for (const auto& [id, city] : world.all<City>())
        cities.emplace_back(id, &city);
    std::ranges::stable_sort(cities, std::greater(), [](const auto& entry) { return entry.second->level; });
    cities.resize(std::min(cities.size(), CAPITAL_CANDIDATES));

    // TODO(scenario): keep the wares that a capital has finished, and send "LeadingCapital" with the infos.
    Value list = Value::list();
    for (const auto& [id, city] : cities) {
        list.push(Value::record({{"City", id},
                                 {"Level", city->level},
                                 {"StartTime", world.secondsTo(world.eraStart(world.balancing().eraCount()))},
                                 {"ResourcesDone", Value::list()},
                                 {"ResourcesRequiredForNextStage", Value::listOf(city->required)},
                                 {"HighestAmountPercent", 0}}));
    }
    return list;
}

} // namespace localworld
