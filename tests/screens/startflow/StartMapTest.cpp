/*
 * Brings a new guest onto the start map and checks how a city is picked, by tap, list or search,
 * and how a server error or a refused name ends the map. The constructor opens the map once to
 * learn the city ids, steers the server's town list with them, and opens the map again so that
 * this list is used. The tests read the chosen city off mBtContinue through offer(), and a null
 * map() means that the map is gone.
 */
#include "enums/vestrel/ServerExceptions.h"
#include "localworld/Steering.h"
#include "region/RegionStartFlow.h"
#include "region/objects/CityStartFlow.h"
#include "screens/startflow/StartFlowRegionCtrl.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/network/ServerInterface.h"

#include <gmock/gmock.h>

namespace {

/// A guest on the start map, where the first city of the map file is crowded. The parameter is "portrait".
class StartMapTest : public RunningGameTest, public testing::WithParamInterface<bool> {
protected:
    StartMapTest() : RunningGameTest(drive::Start::FRESH, GetParam()) {
        press({"mBtOk", "mBtRegister", "mBtSkip", "mBtnSkip", "mBtConfirm", "StartFlowInstantAccountPopUp.mBtSkip",
               "mLbResume", "mInputName"});
        driver.type("Ada");
        press({"mBtOk"});
        player.waitFor("mBtContinue");
        Value towns = Value::list();
        // The list is still empty when the first record is made, so the first city gets 40 players
        // and each later one gets 1.
        for (const Ref<CityStartFlow>& city : map()->cities())
            towns.push(
                Value::record({{"Id", city->getID()}, {"Level", 3}, {"ConnectedPlayer", towns.size() ? 1 : 40}}));
        driver.world().steering().answer("Location.getAllTowns", towns);
        press({"mBtClose", "mLbResume"});
        player.waitFor("mBtContinue");
        driver.wait(1000);
    }

    static Ref<RegionStartFlow> map() { return StartFlowRegionCtrl::getInstance()->region2D(); }
    static std::string offer() {
        const Ref<FXElement> button = drive::findShown("mBtContinue");
        // A disabled button gives "disabled" whatever its text says.
        return button->enabled() ? drive::shownText(*button) : "disabled";
    }

    void press(std::initializer_list<const char*> elements) {
        for (const char* element : elements) {
            player.waitFor(element);
            tap(element);
        }
    }

    void tapCity(const Ref<CityStartFlow>& city) {
        map()->setPos(city->getPosition(), true);
        driver.wait(500);
        // City positions are map coordinates, so they are scaled and shifted by the map's own
        // place on the screen. At position 100, scale 0.5 and a map x of -20, the tap lands at x
        // 30.
        driver.tapAt(city->getPosition() * map()->scaleX() + Point{map()->x(), map()->y()});
    }
};

TEST_P(StartMapTest, EveryCityCanBeTappedAndOnlyACrowdedOneIsRefused) {
    const std::vector<Ref<CityStartFlow>> cities = map()->cities();
    // The crowded city at index 0 is left for last, so the loop ends with the last city chosen.
    for (size_t index = 1; index < cities.size(); ++index) {
        tapCity(cities[index]);
        ASSERT_EQ(offer(), "Start in " + cities[index]->getName());
    }
    tapCity(cities.front());
    // In portrait a refused tap keeps the city chosen before it, while in landscape it leaves
    // nothing to continue with.
    EXPECT_EQ(offer(), GetParam() ? "Start in " + cities.back()->getName() : "disabled");
    driver.wait(1000);
    saveShot(GetParam() ? "start-crowded-portrait" : "start-crowded-landscape");
}

TEST_P(StartMapTest, ACityIsChosenByItsName) {
    if (GetParam()) {
        press({"mBtCity"});
        player.waitFor("tUIComboboxRowBottomMod#3");
        const std::string name = drive::shownText(*drive::findShown("tUIComboboxRowBottomMod#3"));
        tap("tUIComboboxRowBottomMod#3");
        EXPECT_EQ(offer(), "Start in " + name);
    } else {
        const std::string name = map()->cities()[7]->getName();
        press({"mInputSearch"});
        // The question mark is not part of the name, yet the city is chosen and no row of results
        // stays open.
        driver.type(name + "?");
        EXPECT_FALSE(drive::findShown("tCityRow"));
        EXPECT_EQ(offer(), "Start in " + name);
    }
}

TEST_P(StartMapTest, ACriticalErrorEndsTheMapAndLeadsToTheMenu) {
    // Set before mBtContinue is pressed, since the request sent by that press is the one that has
    // to fail.
    driver.world().steering().fault(localworld::Steering::Fault::EXCEPTION, 1);
    press({"mBtContinue", "mBtConfirm"});
    player.waitFor("mBtSignIn");
    EXPECT_FALSE(map());
}

TEST_P(StartMapTest, ARefusedNameEndsTheMapUntilAnotherIsChosen) {
    // The error is dispatched directly, so no request has to be made and refused first.
    ServerInterface::getInstance()->dispatchEvent(ServerInterface::SERVER_ERROR_EVENT,
                                                  Value::record({{"type", ServerExceptions::GAME}, {"number", 32}}));
    press({"mBtConfirm", "mInputName"});
    EXPECT_FALSE(map());
    driver.type("Ida");
    press({"mBtOk"});
    player.waitFor("mBtContinue");
    driver.wait(1000);
    // Which city is offered after the new name is left open.
    EXPECT_THAT(offer(), testing::StartsWith("Start in"));
}

INSTANTIATE_TEST_SUITE_P(Orientations, StartMapTest, testing::Bool());

} // namespace
