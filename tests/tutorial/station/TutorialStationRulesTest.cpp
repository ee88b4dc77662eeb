/*
 * Checks the tutorial's station rules as plain functions of a building's type and level, a step, a
 * count of tickets or a position, with no station screen open. The rules for effects and prizes
 * yield texts, so their tests load the game's texts first; the gates and the movement need none.
 * Steps are looked up by name, so no step number stands in the tests.
 */
#include "tutorial/station/TutorialStationRules.h"

#include "support/game/TutorialSteps.h"
#include "support/system/TestTexts.h"
#include "support/system/UiTest.h"

#include <gtest/gtest.h>

using namespace TutorialStationRules;

namespace {

class TutorialStationTexts : public UiTest {
protected:
    void SetUp() override { useGameTexts(); }
};

} // namespace

TEST_F(TutorialStationTexts, TheLessonsBuildingsGrowAtTheirPricesAndTheOthersOnlyShowTheirLevel) {
    // `level` is the one the building has now; `next`, `costs`, `seconds` and `reward` belong to
    // the upgrade from it.
    struct Case {
        int type;
        int level;
        const char* now;
        const char* next;
        double costs;
        int seconds;
        const char* reward;
        const char* highest;
    };
    // Types 0 and 2 are the lessons' buildings and share prices, times and rewards: going from
    // level 1 to 2 costs 5,000 and takes 10 seconds. Type 4 still names its next effect, but has
    // zero costs and empty texts for reward and highest level.
    const Case cases[] = {
        {0, 1, "Engine slots: 1", "Engine slots: 2", 5000, 10, "2", "7"},
        {0, 2, "Engine slots: 2", "Engine slots: 3", 60000, 1200, "5", "7"},
        {2, 1, "Tracks: 4", "Tracks: 6", 5000, 10, "2", "30"},
        {2, 2, "Tracks: 6", "Tracks: 8", 60000, 1200, "5", "30"},
        {4, 3, "Holds up to 3", "Holds up to 4", 0, 0, "", ""},
    };
    for (const Case& each : cases) {
        const BuildingUpgradeFacts facts = upgradeFacts(each.type, each.level);
        EXPECT_EQ(facts.currentEffect, each.now) << each.type << " at " << each.level;
        EXPECT_EQ(facts.nextEffect, each.next) << each.type << " at " << each.level;
        EXPECT_EQ(facts.nextLevel, std::to_string(each.level + 1));
        EXPECT_EQ(facts.costs, each.costs) << each.type << " at " << each.level;
        EXPECT_EQ(upgradeSeconds(each.type, each.level), each.seconds) << each.type << " at " << each.level;
        EXPECT_EQ(facts.reward, each.reward);
        EXPECT_EQ(facts.maxLevel, each.highest);
    }
}

TEST(TutorialStationRules, TheStepsGateTheUpgradeTheTicketsAndTheWaysOut) {
    EXPECT_FALSE(mayUpgrade(0, tutorialStep("TAP_ENGINE_HOUSE")));
    EXPECT_TRUE(mayUpgrade(0, tutorialStep("FIRST_UPGRADE")));
    // The gate depends on the type as well: this step opens type 2 and leaves type 4 shut.
    EXPECT_TRUE(mayUpgrade(2, tutorialStep("HALL_LESSON")));
    EXPECT_FALSE(mayUpgrade(4, tutorialStep("HALL_LESSON")));
    // The details stay while a lesson waits for their upgrade, and at the last word on the hall.
    for (const char* step :
         {"FIRST_UPGRADE", "UPGRADE_ENGINE_HOUSE", "HALL_LESSON", "UPGRADE_TRACK_WORKS", "HALL_DETAILS_LOCKED"})
        EXPECT_TRUE(detailsCloseLocked(tutorialStep(step))) << step;
    for (const char* step :
         {"TAP_ENGINE_HOUSE", "ENGINE_HOUSE_UPGRADED", "TAP_TRACK_WORKS", "BUILDERS_AT_WORK", "LEVEL_COSTS"})
        EXPECT_FALSE(detailsCloseLocked(tutorialStep(step))) << step;

    EXPECT_TRUE(mayBuyTicket(tutorialStep("LAST_TICKET")));
    EXPECT_FALSE(mayBuyTicket(tutorialStep("LOTTERY_COINS")));
    EXPECT_FALSE(mayCloseLottery(tutorialStep("CLOSE_LOTTERY_HINT")));
    EXPECT_TRUE(mayCloseLottery(tutorialStep("LOTTERY_CLOSEABLE")));
}

TEST_F(TutorialStationTexts, TheFirstTicketHoldsGoldAndEveryLaterOneMoney) {
    // The argument is the number of tickets already played, so 0 asks for the first one.
    const TicketLook first = ticketLook(0);
    EXPECT_EQ(first.prizeText, "30 gold");
    EXPECT_EQ(first.prizeIcon, "Icons/IcoGold-64");
    EXPECT_EQ(first.touchesNeeded, 55);
    for (const int played : {1, 4}) {
        EXPECT_EQ(ticketLook(played).prizeText, "$46,000");
        EXPECT_EQ(ticketLook(played).prizeIcon, "Icons/IcoMoney-64");
    }
}

TEST(TutorialStationRules, TheStationGlidesInStepsAndSettlesShortOfItsTarget) {
    double x = -25;
    // Each result is fed back in: moves of 10 lead from -25 to -5, and the last 5 are left, as
    // another full move would overshoot the target.
    for (const double expected : {-15.0, -5.0, -5.0})
        EXPECT_EQ(x = glide(x, 0), expected);
    EXPECT_EQ(glide(30, 0), 20);
    // A scene twice the display's width turns to what is pointed at, as far as it reaches.
    EXPECT_EQ(centredFocus(800, 0.5, 2048, 640), -80);
    // The focus is half the display less the scaled position, held between 0 and the display less
    // the scaled scene. Here 320 - 50 = 270 is cut to 0; for 2000 below, 320 - 1000 = -680 is cut
    // to 640 - 1024 = -384.
    EXPECT_EQ(centredFocus(100, 0.5, 2048, 640), 0);
    EXPECT_EQ(centredFocus(2000, 0.5, 2048, 640), -384);
    // A scene no wider than the display stays.
    EXPECT_EQ(centredFocus(1000, 0.25, 2048, 640), 0);
    // Beside what the conductor's words take on the left, to the middle of what they leave, as far as it reaches.
    EXPECT_EQ(centredFocus(1200, 0.5, 2048, 640, 400), -80);
    // The middle of what is left is 400 + 240 / 2 = 520, so 520 - 1000 = -480, again cut to -384.
    EXPECT_EQ(centredFocus(2000, 0.5, 2048, 640, 400), -384);
}
