/*
 * Drives a local world by direct function calls, with a session token in place of a connection.
 * start() makes the player and the token that later calls send, so it comes before them. call()
 * splits an answer into body and infos, and refusal() builds on it.
 */
#include "support/localworld/WorldTest.h"

#include "localworld/game/Call.h"
#include "localworld/game/GameServer.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/StartStates.h"
#include "localworld/world/TrainMotion.h"
#include "support/TestPaths.h"

#include <fstream>
#include <sstream>

namespace localworld {

Options testOptions() {
    const auto loadMap = [](const std::string& scenario) {
        std::ostringstream bytes;
        // A map that cannot be opened gives an empty string here, not an exception.
        bytes << std::ifstream(buildFolder() + "/content/" + mapFilePath(scenario), std::ios::binary).rdbuf();
        return bytes.str();
    };
    return {.loadMap = loadMap, .testing = true};
}

TestWorld::TestWorld(std::int64_t wallStartMs) : clock(wallStartMs) {
    Clock::install(&clock);
}

TestWorld::~TestWorld() {
    Clock::install(nullptr);
}

void TestWorld::start(StartState state) {
    // Seeding with the state gives the same player id each time a test starts from that state.
    Random random(static_cast<int>(state));
    playerId = randomId(random);
    preparePlayer(world, playerId, state);
    mToken = openSession(world, playerId);
}

Value TestWorld::call(const std::string& function, const ValueList& parameters) {
    Call call(world, function, parameters, mToken);
    const Value result = carryOut(world, call);
    // A refusal leaves carryOut by exception, so infos then still holds those of the answer
    // before.
    infos = result["Infos"];
    return result["Body"];
}

int TestWorld::refusal(const std::string& function, const ValueList& parameters) {
    try {
        call(function, parameters);
    } catch (const Refusal& refusal) {
        return refusal.number();
    }
    return -1;
}

void TestWorld::skip(Time duration) {
    clock.advance(duration);
    world.catchUp();
}

int TestWorld::amount(int resource) {
    return amountOf(world, playerId, resource);
}

void TestWorld::haltTrains() {
    // The list comes through call(), so this replaces infos; each train is then halted in a
    // transaction of its own.
    for (const Value& train : call("Train.getTrainsOfUser", {playerId}).items())
        arrange([&] { halt(world.edit<Train>(train["ID"].toString())); });
}

} // namespace localworld
