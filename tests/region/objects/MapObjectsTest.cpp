/*
 * Exercises towns and factories on the map of a running game. A test typically prepares a server
 * answer, triggers the call that fetches it, waits, and then reads the object's state, its picture
 * or the open interface. The answer has to be set before the trigger, since the request goes out
 * from there. The endgame tests also share the notices that open at its start, which are closed
 * before anything else is tapped.
 */
#include "drive/ElementQuery.h"
#include "localworld/Steering.h"
#include "manager/city/ChainingData.h"
#include "manager/city/DeliveryData.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "region/Region2D.h"
#include "region/ZoomRules.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "screens/overlay/SMSWidget.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXUI.h"

#include <gmock/gmock.h>

namespace {

class MapObjectsTest : public RunningGameTest {
protected:
    MapObjectsTest() : RunningGameTest(drive::Start::NEWCOMER) {}

    // Looked up anew at each use, so tests need not keep the reference.
    static Ref<City> home() { return core()->objectManager()->getCity(core()->profileManager()->getLocationID()); }

    void answer(const std::string& call, const Value& body) { driver.world().steering().answer(call, body); }

    /// Details with a stock of 10 tons times its number for each good.
    static Value townDetails(const Value& priorities) {
        Value storages = Value::list();
        // The member's name is the good's number: good 9 gets an amount of 90, within the limit of
        // 500 as long as the number is at most 50.
        for (const auto& [good, priority] : priorities.members())
            storages.push(Value::record({{"ResourceId", good}, {"Amount", Value(good).toInt() * 10}, {"Limit", 500}}));
        return Value::record({{"Priorities", priorities},
                              {"StoragesInfo", Value::record({{"Storages", storages}})},
                              {"LastConsumption", -1000}});
    }

    // The start time counts in seconds from now; a negative one means that the town has already
    // risen.
    void startEndgame(const Ref<City>& capital, int secondsToRise) {
        answer("Endgame.getAllCapitals",
               Value::list({Value::record({{"City", capital->getID()}, {"StartTime", secondsToRise}})}));
        core()->gameManager()->updateEndgame({capital->getID(), "0"});
        closeNotices();
    }

    /// Those that the start of the endgame brings.
    void closeNotices() {
        driver.wait(500);
        // Closes at most two screens and stops as soon as none is left to close.
        for (int notice = 0; notice < 2 && FXUI::getInstance()->closeLastScreen(); ++notice)
            driver.wait(500);
    }
};

} // namespace

TEST(CityImage, GrowsEveryFourLevels) {
    // Level 5 starts the third picture, and ten steps of four levels later, at 45, comes the
    // thirteenth and last, which level 80 still has.
    for (const auto& [level, name] : std::map<int, std::string>{{0, "city01"},
                                                                {2, "city02"},
                                                                {4, "city02"},
                                                                {5, "city03"},
                                                                {44, "city12"},
                                                                {45, "city13"},
                                                                {80, "city13"}})
        EXPECT_EQ(City::imageNameForLevel(level), name) << level;
}

// A factory is named after its town and quarter, and the quarter is a word of the language.
TEST_F(MapObjectsTest, TheNamesOnTheMapFollowAChangeOfLanguage) {
    struct Named {
        Ref<Factory> factory;
        std::string english;
        double width;
    };
    std::vector<Named> named;
    for (const auto& [id, factory] : core()->objectManager()->getFactories()) {
        // Factories without a name on the map have no bounds and are left out. Text and width are
        // copied now, because the same factory objects are renamed below.
        if (const std::optional<Rect> name = factory->nameBounds())
            named.push_back({factory, factory->getShortName(), name->width});
    }
    ASSERT_FALSE(named.empty());
    core()->gameManager()->changeLanguage("de-DE");
    driver.wait(300);
    int renamed = 0;
    for (const auto& [factory, english, width] : named) {
        // Some names read the same in both languages, so their width proves nothing.
        if (factory->getShortName() == english)
            continue;
        ++renamed;
        ASSERT_TRUE(factory->nameBounds());
        EXPECT_NE(factory->nameBounds()->width, width) << factory->getShortName();
    }
    // Without this the test would pass even if no name had changed.
    EXPECT_GT(renamed, 0);
}

TEST_F(MapObjectsTest, TownsRankByLevelThenSeniorityThenPlayers) {
    const auto cities = core()->objectManager()->getCitiesSortByType();
    const auto town = [&](int index, int level, int lastLevelUp, int players) {
        return Value::record({{"Id", cities[index]->getID()},
                              {"Level", level},
                              {"LastLevelUp", lastLevelUp},
                              {"ConnectedPlayer", players}});
    };
    // Town 2 leads by its level 7. Of the three at level 5, town 1 got there first (-900), and
    // towns 0 and 3 tie at -300, where 9 players beat 2. Read by index, the ranks are 4, 2, 1, 3.
    // The entry with an unknown id must be passed over.
    answer("Location.getAllTowns", Value::list({town(0, 5, -300, 2), town(1, 5, -900, 1), town(2, 7, -10, 0),
                                                town(3, 5, -300, 9), Value::record({{"Id", "unknown"}})}));
    core()->objectManager()->updateCities();
    driver.wait(1500);

    std::vector<int> ranks;
    for (int index = 0; index < 4; ++index)
        ranks.push_back(cities[index]->getRank());
    EXPECT_EQ(ranks, (std::vector{4, 2, 1, 3}));
    EXPECT_EQ(cities[2]->getImage()->numChildren(), 1) << "a second list replaces the picture";
}

TEST_F(MapObjectsTest, TownDetailsAreCompleteWhenTheCallerHearsOfThem) {
    answer("Location.getTownDetails",
           townDetails(Value::record({{9, "1"}, {49, "2"}, {1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "4"}})));
    int secondsToConsumption = 0;
    // The value is read inside the callback, so it shows what the caller sees at that moment and
    // not what arrives later. The callback writes to a local variable, so the wait has to outlast
    // the answer.
    home()->updateData(Callback<>::unowned([&] { secondsToConsumption = home()->getConsumeInterval(); }));
    driver.wait(1500);

    // The last consumption was 1000 seconds ago, which leaves 800 of 1800.
    EXPECT_EQ(secondsToConsumption, 800);
    // Goods of priority 1 in the order of the answer, cut off after four, so good 4 is missing.
    EXPECT_EQ(home()->getRequiredResources(), (std::vector{9, 1, 2, 3}));
    std::vector<int> board;
    for (const auto& good : home()->getDeliveriesForEndgame())
        board.push_back(good->resourceID());
    // The board is sorted differently: good 5 with priority 4 leads, and good 49 comes last.
    EXPECT_EQ(board.front(), 5);
    EXPECT_EQ(board.back(), 49);
}

TEST_F(MapObjectsTest, AKeptHighlightEndsOnlyByForceAndFades) {
    const auto parts = home()->getImage();
    // Taken before the highlight starts, because the ring then becomes child 0 and the building
    // moves up.
    const auto building = parts->getChildAt(0).as<Image>();
    home()->startHighlight(true);
    // Without force this must change nothing, so the ring is still there half a second later.
    home()->stopHighlight();
    driver.wait(500);
    ASSERT_EQ(parts->numChildren(), 2);
    EXPECT_NEAR(parts->getChildAt(0)->width(), home()->getTexture()->width(), 1) << "a ring round the town's ground";
    const std::uint32_t grey = building->colorOffset() & 0xFF;
    // Multiplying by 0x010101 repeats one byte in all three channels, 0x30 becoming 0x303030, so
    // equality means a pure grey.
    EXPECT_EQ(building->colorOffset(), grey * 0x010101);
    EXPECT_GT(grey, 0);
    EXPECT_LT(grey, 0x80) << "brightened, not painted white";

    home()->stopHighlight(true);
    driver.wait(100);
    // Caught in the middle of the fade, while the building is still slightly enlarged; 200 ms
    // later ring and brightening are gone.
    EXPECT_NEAR(building->scaleX(), 1.03, 0.01);
    driver.wait(200);
    EXPECT_EQ(parts->numChildren(), 1);
    EXPECT_EQ(building->colorOffset(), 0);
}

TEST_F(MapObjectsTest, AKeptRingStaysReadableOnAZoomedOutMap) {
    const auto parts = home()->getImage();
    home()->startHighlight(true);
    const auto ringWidth = [&] { return parts->getChildAt(0)->globalBounds().width; };
    driver.wait(100);
    const double near = ringWidth();
    core()->region2D()->setScale(zoom::ZOOM_LEVEL_4);
    driver.wait(100);
    // The least width is 150 interface units scaled to the screen, with one pixel allowed for
    // rounding.
    EXPECT_GE(ringWidth(), 150 * FXUI::getInstance()->scaleX() - 1) << "wide enough to find the town by";
    EXPECT_LT(ringWidth(), near) << "yet it shrinks with the map down to that";
}

TEST_F(MapObjectsTest, AVillageBecomesAFactoryOnlyInItsEra) {
    const auto objects = core()->objectManager();
    const auto later = objects->getFactoriesByResourceId(40).front();
    // Before its era the factory stays without data even when asked to update, and selecting it
    // brings up a popup about a village.
    later->updateData();
    later->selectOnMap();
    EXPECT_THAT(popupText(), testing::HasSubstr("village"));
    EXPECT_EQ(later->data(), nullptr);

    // The event carries the resource number, not a factory's id.
    core()->dispatchEvent(CoreEvents::EVENT_FACTORY_ACTIVATED, 40);
    EXPECT_TRUE(objects->producedResources().contains(40));
    EXPECT_FALSE(later->isVillage());
    EXPECT_FALSE(later->getShowName());
    EXPECT_THAT(later->getTextureName(), testing::StartsWith("Fac000"));

    const auto mine = objects->getFactoriesByResourceId(1).front();
    EXPECT_EQ(mine->getFactoryState(), Factory::FACTORY_STATE_LOADS_ONLY);
    mine->init(Value::record({{"Level", 20}}));
    EXPECT_EQ(mine->getTextureName(), "Fac001_03");
}

TEST_F(MapObjectsTest, ABrokenAnswerForTheCapitalsIsAskedAgainWithTheNextEndgameNews) {
    // An empty value stands for the broken answer: the town must not become a metropolis, yet the
    // request must stay open for another try.
    answer("Endgame.getAllCapitals", Value());
    core()->gameManager()->updateEndgame({home()->getID(), "0"});
    closeNotices();
    // The town is left open on purpose, so that the later rise has to rebuild a screen already on
    // show.
    home()->selectOnMap();
    player.waitFor("mBtPassengers");
    EXPECT_FALSE(home()->isMetropolis());

    answer("Endgame.getAllCapitals", Value::list({Value::record({{"City", home()->getID()}, {"StartTime", -5}})}));
    core()->gameManager()->updateEndgame({home()->getID(), "0"});
    driver.wait(1000);
    EXPECT_TRUE(home()->isMetropolis());
    EXPECT_NE(drive::findShown("mLbRequiredGoods"), nullptr) << "the open town shows its delivery board";

    core()->gameManager()->updateEndgame({home()->getID(), "1"});
    driver.wait(500);
    // One call for the broken answer and one for the good one; the third piece of news adds none.
    EXPECT_EQ(callCount("Endgame.getAllCapitals"), 2) << "a good answer is not asked for again";
}

TEST_F(MapObjectsTest, ChainingIsCompletedAndEndsWithTheMembership) {
    const auto objects = core()->objectManager();
    const auto ironworks = objects->getFactoriesByResourceId(3).front();
    const Value nothing = Value::record({{"In", Value::list()}, {"Out", Value::list()}});
    // Empty lists are filled up from what the factory uses and makes, with zero tons each: goods 1
    // and 6 in, good 3 out. The unknown id must do no harm.
    objects->updateChaining(DataObject(Value::record({{ironworks->getID(), nothing}, {"unknown", nothing}})));
    EXPECT_EQ(ironworks->getChainingData()->getIncomingData(), (ChainingData::Tons{{1, 0}, {6, 0}}));
    EXPECT_EQ(ironworks->getChainingData()->getOutgoingData(), (ChainingData::Tons{{3, 0}}));

    // Leaving the corporation removes the chaining data altogether, not just its amounts.
    objects->handleData({CoreEvents::EVENT_CORPORATION_KICK, {}});
    EXPECT_EQ(ironworks->getChainingData(), nullptr);
}

TEST_F(MapObjectsTest, ATownRisesToAMegacityWithADeliveryBoard) {
    startEndgame(home(), 10);
    player.waitFor("mBtDisplayEndgameRising");
    saveShot("endgame-rising");

    // Longer than the ten seconds of the countdown, with no further answer or news to set off the
    // rise.
    driver.wait(13000);
    EXPECT_EQ(home()->getTextureName(), "megacity01") << "it rises by itself once its countdown is over";
    Value priorities = Value::record({{49, "2"}, {20, "3"}, {21, "3"}, {22, "4"}});
    // These ten and the four above make fourteen goods, so the last one on the board is mGood13.
    for (int good = 30; good < 40; ++good)
        priorities.set(good, "1");
    answer("Location.getTownDetails", townDetails(priorities));
    home()->updateData();
    player.waitFor("mBtShow");
    EXPECT_EQ(home()->getTextureName(), "megacity01");

    tap("mBtShow");
    player.waitFor("mGood13");
    // Goods 20, 21 and 22, with priorities 3 and 4, are the three that count as delivered.
    EXPECT_EQ(drive::shownText(*FXUI::getInstance()->require("mBarDeliveredGoods")), "(3/49)");
    saveShot("endgame-board");

    driver.wait(1500);
    // Counted just before the tap, so that requests made earlier do not blur the difference of
    // one.
    const int calls = callCount("Location.getTownDetails");
    tap("mBtRefresh");
    driver.wait(1500);
    EXPECT_EQ(callCount("Location.getTownDetails"), calls + 1);
    // The button is disabled after use, so a second tap cannot ask again right away.
    EXPECT_FALSE(FXUI::getInstance()->require("mBtRefresh")->enabled());

    // Moves 9000 units towards the side with more room: a town at x = 5000 sends the view to
    // 14000, one at 20000 to 11000.
    core()->region2D()->setPos(home()->position() + Point{home()->position().x < 14000 ? 9000.0 : -9000.0, 0}, true);
    driver.wait(500);
    EXPECT_EQ(FXUI::getInstance()->searchElementByName("mBtHide"), nullptr) << "the board closes out of view";

    // Steel moves on from the board, and all the crude oil has arrived.
    priorities.set(20, "4").set(30, "3");
    // Good 20 goes from priority 3 to 4 and good 30 from 1 to 3, so just the second one has newly
    // been delivered.
    answer("Location.getTownDetails", townDetails(priorities));
    home()->updateData();
    const auto announces = [](std::string text) {
        // The text is captured by value, because the predicate is called after this function has
        // returned.
        return [text] { return drive::shownText(*core()->smsWidget()).find(text) != std::string::npos; };
    };
    EXPECT_TRUE(driver.waitUntil(announces(home()->getName() + " has been fully supplied with Crude Oil"), 3000));
    driver.wait(1000);
    saveShot("endgame-ware-supplied");
    // Since nothing is expected, this waits out the full six seconds.
    EXPECT_FALSE(driver.waitUntil(announces("Steel"), 6000)) << "only a good that was still wanted is announced";
}
