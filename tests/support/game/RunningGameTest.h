#pragma once

#include "drive/DrivenWorld.h"
#include "drive/Driver.h"
#include "drive/InterfacePlayer.h"

#include <gtest/gtest.h>

class SitterData;

/// The whole game on its local world, for what a journey cannot say. It stands on the map when the test begins.
class RunningGameTest : public testing::Test {
protected:
    /// A `maxTextureSize` of 0 keeps the graphics' own limit.
    explicit RunningGameTest(drive::Start start = drive::Start::VETERAN, bool portrait = false, int maxTextureSize = 0);

    void tap(std::string_view query) { player.tapAt(player.reach(query)); }
    /// Runs these lines of a journey's script, one command a line.
    void play(const std::string& lines);
    /// What the open popup says; empty when none is open.
    std::string popupText();
    /// Has the game ask for something whose answer carries these "Infos" in place of the world's own.
    void answerWithInfos(const Value& infos);
    /// Has the game poll the world's events, which answers with these (JSON) in place of its own, and lets the
    /// answer arrive.
    void pollEvents(std::string_view events);
    /// How often that function, such as "Era.getEraInfos", has been called so far.
    int callCount(const std::string& name);
    /// The parameters of each call of that function so far, in order.
    ValueList callsOf(const std::string& name);
    /// Draws a frame into shots/NAME.png of the build folder.
    void saveShot(const std::string& name);
    /// Sits for the owner of the veteran's sitter relation, with these of the granted rights taken away, and gives
    /// that relation.
    Ref<SitterData> sitForTheOwner(int rightsTakenAway = ~0);
    /// The id of the first player whose name a search for "a" finds: another player.
    std::string findRival();

    drive::Driver driver;
    drive::InterfacePlayer player{[this] { driver.runFrame(); }};
};
