#include "localworld/game/Call.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Cities.h"

#include <fmt/core.h>

namespace localworld {
namespace {

/// The client always connects to this port; the game redirects it to the push server's real one.
constexpr int CHAT_PORT = 5475;
constexpr int GAME_VERSION = 2;

Value lotteryLevelsByPrestige(const Balancing& tables) {
    Value levels = Value::record();
    for (const Value& row : tables.table("const_level").items())
        levels.set(row["prestige"], Value::record({{"lottery_level", row["lottery"].toInt()}}));
    return levels;
}

} // namespace

DEFINE_SERVER_FUNCTION(ServerInfo, getInfo, Access::SIGNED_IN) {
    const WorldKind& kind = world.kind();
    Value enabled = Value::list();
    for (const auto& [good, spec] : world.balancing().goods()) {
        if (spec.firstEra <= world.era())
            enabled.push(good);
    }
    return Value::record({
        {"worldName", kind.name},
        {"version", GAME_VERSION},
        {"config", kind.speed ? "speed" : "normal"},
        {"gameSpeed", kind.speed ? 2 : 1},
        {"chat", Value::record({{"host", "127.0.0.1"}, {"port", CHAT_PORT}})},
        // The client reads the world's country from the end of this address, as from a domain's.
        {"worldSelection", fmt::format("http://localhost/{}.{}", kind.id, kind.country)},
        {"availableLanguages", Value::list({"en-GB", "de-DE"})},
        {"townNamePackage", kind.scenario},
        {"enabledResources", enabled},
        {"lastConsumption", world.secondsTo(lastConsumption(world))},
        {"const_prestige", lotteryLevelsByPrestige(world.balancing())},
    });
}

} // namespace localworld
