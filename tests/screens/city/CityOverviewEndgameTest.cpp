/*
 * Checks the board of wares on a metropolis's overview page. metropolis() turns the first city of
 * the map into one and feeds it made-up priorities and storages directly, and open() puts its
 * screen up. The tests then read the tiles and count the Endgame.getTransportListCorporation
 * calls, since choosing a ware is what asks for its associations. Counts are compared with the
 * number before the screen opened.
 */
#include "drive/ElementQuery.h"
#include "enums/vestrel/ResourceIDs.h"
#include "manager/core/Core.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/city/CityDetail.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"
#include "system/network/DataObject.h"

class CityOverviewEndgameTest : public RunningGameTest {
protected:
    /// A metropolis whose wares 1 to 7 are open, 8 is finished on the board and 9 off it, and 10 only accepted.
    Ref<City> metropolis() {
        const Ref<City> city = core()->objectManager()->getCities().begin()->second;
        Value priorities = Value::record();
        Value storages = Value::list();
        // Adds a ware with both a priority and a storage. Ware 9 below gets a priority alone,
        // which is how it counts as finished without standing on the board.
        const auto add = [&](int good, const char* priority, int amount) {
            priorities.set(good, priority);
            storages.push(Value::record({{"ResourceId", good}, {"Amount", amount}, {"Limit", 100}, {"Price", 10}}));
        };
        for (int good = 1; good <= 7; ++good)
            add(good, "1", good * 10);
        add(8, "3", 100);
        priorities.set(9, "4");
        add(10, "2", 50);
        add(ResourceIDs::PASSENGERS, "1", 5);
        city->setAsMetropolis();
        city->onUpdateData(DataObject(Value::record({{"Priorities", priorities},
                                                     {"StoragesInfo", Value::record({{"Storages", storages}})},
                                                     {"LastConsumption", -100}})));
        return city;
    }

    /// Until the screen has slid in.
    void open(const Ref<CityDetail>& screen) {
        core()->gameOverlay()->addScreen(screen);
        driver.settle();
        driver.wait(1000);
    }

    bool isShown(std::string_view query) { return drive::findShown(query) != nullptr; }
};

TEST_F(CityOverviewEndgameTest, TheBoardHoldsSevenWaresARowAndChoosesTheFirst) {
    const Ref<City> city = metropolis();
    const int asked = callCount("Endgame.getTransportListCorporation");
    open(make<CityDetail>(city->getID()));

    // The finished ware first, then the open ones by stock, the passengers last.
    EXPECT_TRUE(isShown("tContainerEndgameRow.tContainerGood06"));
    // Nine tiles are due: finished ware 8, seven open wares and the passengers. Seven fill the
    // first row, so the second holds tiles 00 and 01 and no 02.
    EXPECT_TRUE(isShown("tContainerEndgameRow#2.tContainerGood01"));
    EXPECT_FALSE(isShown("tContainerEndgameRow#2.tContainerGood02"));
    EXPECT_EQ(drive::findShown("tContainerEndgameRow.tContainerGood00")->state(), "selected");
    EXPECT_TRUE(isShown("tContainerEndgameRow.tContainerGood00.mImgCheck"));
    EXPECT_FALSE(isShown("tContainerEndgameRow.tContainerGood01.mImgCheck"));
    // The two finished wares are 8 and 9; the bar counts 9 although it has no tile.
    EXPECT_EQ(drive::shownText(*drive::findShown("mBarOverview")), "(2/49)");
    // Opening the screen chooses the first tile by itself, which costs exactly one request.
    EXPECT_EQ(callCount("Endgame.getTransportListCorporation"), asked + 1);

    // The chosen ware again asks nothing; another asks for its associations.
    tap("tContainerEndgameRow.tContainerGood00");
    driver.settle();
    EXPECT_EQ(callCount("Endgame.getTransportListCorporation"), asked + 1);
    tap("tContainerEndgameRow#2.tContainerGood00");
    driver.settle();
    EXPECT_EQ(callCount("Endgame.getTransportListCorporation"), asked + 2);
    // Only one ware is chosen at a time, so the first tile falls back to its default state.
    EXPECT_EQ(drive::findShown("tContainerEndgameRow.tContainerGood00")->state(), "default");
}

TEST_F(CityOverviewEndgameTest, AWareThatIsNotOnTheBoardChoosesNothing) {
    const Ref<City> city = metropolis();
    const int asked = callCount("Endgame.getTransportListCorporation");
    // Ware 10 is asked for on opening, but it is only accepted and so has no tile. The screen must
    // not fall back to the first ware, or it would send a request.
    open(make<CityDetail>(city->getID(), 10));
    EXPECT_EQ(drive::findShown("tContainerEndgameRow.tContainerGood00")->state(), "default");
    EXPECT_EQ(callCount("Endgame.getTransportListCorporation"), asked);
}
