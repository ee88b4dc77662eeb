#pragma once

#include "base/Clock.h"
#include "localworld/LocalWorld.h"
#include "localworld/storage/Database.h"
#include "localworld/world/Worlds.h"

#include <gtest/gtest.h>

namespace localworld {

/// Options for a world in memory on the built maps.
Options testOptions();

/// A classic world in memory on a manual clock, whose functions are called without sockets.
class TestWorld {
public:
    /// The world is founded at that moment of the wall clock.
    explicit TestWorld(std::int64_t wallStartMs = ManualClock::DEFAULT_START_MS);
    ~TestWorld();

    /// Makes that player, and the caller of what follows.
    void start(StartState state);
    /// Gives the answer's body; a refusal is thrown.
    Value call(const std::string& function, const ValueList& parameters = {});
    /// The number with which the call is refused, or -1 when it succeeds.
    int refusal(const std::string& function, const ValueList& parameters = {});
    void skip(Time duration);
    /// For setting the scene: runs the changes in a transaction.
    void arrange(const std::function<void()>& changes) { world.transaction(changes); }
    /// Stops every train of the player, so that only what a test does moves money and goods.
    void haltTrains();
    int amount(int resource);

    ManualClock clock{ManualClock::DEFAULT_START_MS};
    Options options = testOptions();
    Database database{{}};
    Worlds worlds{database, options};
    World& world = *worlds.find("classic");
    Id playerId;
    /// Of the last answer.
    Value infos;

private:
    std::string mToken;
};

class WorldTest : public testing::Test, public TestWorld {};

} // namespace localworld
