/*
 * Gives the endgame tab of the scenario screen prepared towns and capitals, then checks the rows,
 * captions and goods icons it shows. The steering supplies the answer to a named request and is
 * set before the screen is added, so the tab's first request already gets it. Ids come from the
 * connected cities of the running world, so the rows refer to towns that exist there. The caption
 * and the number of icons are also checked directly, through the functions that work them out.
 */
#include "drive/ElementQuery.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/scenario/Scenario.h"
#include "screens/scenario/ScenarioCityRankingContainer.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXListBox.h"

namespace {

class EndgameTabTest : public RunningGameTest {};

TEST_F(EndgameTabTest, ListsAWorldOfFewerThanFiveTowns) {
    Value towns = Value::list();
    for (const Ref<City>& city : core()->objectManager()->getConnectedCities()) {
        if (towns.size() < 3)
            towns.push(
                Value::record({{"Id", city->getID()}, {"Level", 10}, {"LastLevelUp", -60}, {"ConnectedPlayer", 1}}));
    }
    // The loop takes at most three cities; this makes sure that the world had that many.
    ASSERT_EQ(towns.size(), 3);
    driver.world().steering().answer("Location.getAllTowns", towns);
    core()->gameOverlay()->addScreen(make<Scenario>(Scenario::STATE_ENDGAME));
    player.waitFor("tUIContainerAnnouncement");
    driver.wait(800);
    const auto list = core()->gameOverlay()->activeScreen()->require<FXListBox>("mLbEndgame");
    int shown = 0;
    // Only rows of the town type count, so other rows in the list do not disturb the result.
    for (int row = 0; row < list->getNumRows(); ++row)
        shown += list->getRow(row).as<ScenarioCityRankingContainer>() ? 1 : 0;
    EXPECT_EQ(shown, 3);
}

TEST_F(EndgameTabTest, TheEndgameTabsNameGoesToTheNavigationLabelWhichTheTitleBarDoesNotShow) {
    core()->gameOverlay()->addScreen(make<Scenario>(Scenario::STATE_OVERVIEW));
    play("until mBtEndgame\n tap mBtEndgame\n until tUIContainerAnnouncement");
    const Ref<FXElement> bar = core()->gameOverlay()->activeScreen()->require("mNavigationBar");
    // The label is reached through its bar rather than searched for among the shown elements,
    // because the bar is hidden.
    EXPECT_EQ(bar->require("mLabel")->text(), "IDS_ENDGAME");
    EXPECT_FALSE(bar->visible());
}

TEST_F(EndgameTabTest, ACapitalPromisesItsNextGoodOnlyOnceOneIsUnderWay) {
    struct Case {
        int finished, highest;
        const char* said;
    };
    // A highest percentage above 0 decides the text whatever has been finished. At 0 the finished
    // count decides: none, some, or all 49.
    const Case cases[] = {
        {0, 0, "Nothing received yet"}, {0, 35, "Next good at 35%"},    {12, 35, "Next good at 35%"},
        {12, 0, "No other good begun"}, {49, 0, "Every good received"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(capitalNextGoodText(c.finished, 49, c.highest), c.said) << c.finished << " " << c.highest;
}

TEST_F(EndgameTabTest, ACapitalWithMoreGoodsThanItsRowHoldsCountsTheOthers) {
    play("wait 2000\n skip 2160000\n wait 3000");
    // The capitals are only meaningful once the skipped time has brought the world into its
    // endgame.
    ASSERT_TRUE(core()->gameManager()->isEndgame());
    Value capitals = Value::list();
    for (const Ref<City>& city : core()->objectManager()->getConnectedCities()) {
        Value goods = Value::list();
        // The size check lets only the first capital get goods, 1 to 9; the other four keep an
        // empty list.
        for (int good = 1; capitals.size() == 0 && good <= 9; ++good)
            goods.push(good);
        if (capitals.size() < 5)
            capitals.push(Value::record({{"City", city->getID()},
                                         {"Level", 30},
                                         {"StartTime", -60},
                                         {"ResourcesDone", goods},
                                         {"ResourcesRequiredForNextStage", Value::list()},
                                         {"HighestAmountPercent", 0}}));
    }
    ASSERT_EQ(capitals.size(), 5);
    driver.world().steering().answer("Endgame.getAllCapitals", capitals);
    core()->gameOverlay()->addScreen(make<Scenario>(Scenario::STATE_ENDGAME));
    player.waitFor("tUIContainerRunning");
    driver.wait(800);
    const Ref<FXElement> strip = drive::findShown("tUIContainerRunning#1.mGoodsDone");
    ASSERT_TRUE(strip);
    int icons = 0;
    for (const Ref<FXElement>& marker : strip->getChildren())
        icons += marker->hasName("tMarkerGood");
    // Nine goods do not fit in six places, so five show as icons and the sixth place says "+4".
    // That marker has another name and is not counted here.
    EXPECT_EQ(icons, 5);
    EXPECT_EQ(drive::shownText(*drive::findShown("tUIContainerRunning#1.tMarkerMoreGoods")), "+4");
    // Nine goods are finished and the highest percentage is 0, so the caption is neither the first
    // nor the last of its kind.
    EXPECT_EQ(drive::shownText(*drive::findShown("tUIContainerRunning#1.mTextBelow")), "No other good begun");
    saveShot("endgame-goods-counted");
}

// Giving up a place for the count happens only on overflow: six goods fill six places, while seven
// leave five icons and a count of two.
TEST(EndgameGoods, EveryGoodReceivedShowsByItsIconOrInTheCountAfterThem) {
    EXPECT_EQ(goodIconsShown(0, 6), 0);
    EXPECT_EQ(goodIconsShown(6, 6), 6);
    EXPECT_EQ(goodIconsShown(7, 6), 5) << "the last place counts the other two";
    EXPECT_EQ(goodIconsShown(49, 6), 5);
}

} // namespace
