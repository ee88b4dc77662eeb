/*
 * Plays the station in a running game: opens it by its button or by watching another player, taps
 * buildings and bonus markers, then compares what is shown with the managers' data and with the
 * calls that reached the local world. The fixtures differ in their start and in the window's
 * orientation. Interface elements are looked up afresh by name, so a lookup made before the scene
 * is drawn finds nothing; hence the waits for mBuilding12 and the short waits after something
 * closes or is redrawn.
 */
#include "screens/station/Station.h"
#include "drive/ElementQuery.h"
#include "drive/Lint.h"
#include "localworld/Steering.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/BuildingData.h"
#include "manager/station/BuildingManager.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardManager.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/station/BuildingUpgradeScreen.h"
#include "screens/station/StationManager.h"
#include "screens/station/StationPictures.h"
#include "screens/train/research/Techtree.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/TextureCache.h"

#include <fmt/format.h>

namespace {

/// Where the engine house stands in a landscape window, which shows the whole scene.
constexpr Point ENGINE_HOUSE = {240, 470};

class StationTest : public RunningGameTest {
protected:
    StationTest() { driver.wait(1200); }

    // Null once the station is closed, which a test uses to see that it is gone.
    Ref<Station> station() const { return core()->gameOverlay()->stationView().as<Station>(); }
    // The building labels come with the drawn scene, so waiting for one of them keeps the station
    // from being read too early.
    Ref<Station> waitForScene() {
        player.waitFor("mBuilding12");
        return station();
    }
    // Looked up anew at each call, so an empty reference means that no upgrade screen is shown.
    static Ref<BuildingUpgradeScreen> upgradeScreen() {
        return drive::findShown("BuildingUpgradeScreen").as<BuildingUpgradeScreen>();
    }
    static bool shows(std::string_view name) { return static_cast<bool>(drive::findShown(name)); }
    void watch(const std::string& userID) {
        core()->gameOverlay()->watchOtherPlayer(userID, true);
        waitForScene();
    }
};

TEST_F(StationTest, ATouchedBuildingOpensItsUpgrade) {
    tap("mBtTrainStation");
    const Ref<Station> scene = waitForScene();
    // The label's name carries layout number 03 for slot 2, and its text is the bare level.
    EXPECT_EQ(drive::shownText(*drive::findShown("mBuilding03.mLabel")),
              std::to_string(core()->effectManager()->getBuildingLevel(BuildingTypes::ENGINE_HOUSE)));

    player.tapAt(ENGINE_HOUSE);
    player.waitFor("BuildingUpgradeScreen");
    EXPECT_EQ(scene->focusedSlot(), 2);
    EXPECT_EQ(upgradeScreen()->buildingId(), BuildingTypes::ENGINE_HOUSE);
    tap("BuildingUpgradeScreen.mBtClose");
    player.waitFrames(3);
    EXPECT_FALSE(upgradeScreen());

    // A press that moves a finger's breadth is still a touch; one that moves further is a drag.
    driver.drag(ENGINE_HOUSE, ENGINE_HOUSE + Point{0, 19}, 200);
    player.waitFor("BuildingUpgradeScreen");
    // Removed first, or the screen from the shorter drag would still be found after the longer
    // one.
    RootObject::kill(upgradeScreen());
    driver.drag(ENGINE_HOUSE, ENGINE_HOUSE + Point{0, 20}, 200);
    driver.wait(500);
    EXPECT_FALSE(upgradeScreen());
}

TEST_F(StationTest, ItsGroundAndTheResearchTreesBackgroundsAreMadeSoonAfterTheMapStarts) {
    const auto [ground, tracks] = Station::groundFiles(*core());
    const auto [tree, page] = Techtree::backgroundFiles(core()->appURL());
    driver.wait(1000);
    // Kept by the cache, as the screens keep them once they have shown them, though neither has opened.
    for (const std::string& file : {ground, tracks, tree, page})
        EXPECT_EQ(TextureCache::getTextureRefCount(file), 1) << file;

    tap("mBtTrainStation");
    waitForScene();
    driver.wait(500);
    // The cache's own reference and one more for the open station; a count still at 1 would mean
    // that the scene uses other files.
    EXPECT_EQ(TextureCache::getTextureRefCount(ground), 2);
    EXPECT_EQ(TextureCache::getTextureRefCount(tracks), 2);
}

TEST_F(StationTest, TheUpgradeButtonsSayThePriceOnOneLineInEitherLanguage) {
    for (const char* language : {"en-GB", "de-DE"}) {
        // The language changes while the station is closed, and the end of the round closes it
        // again, so each round builds its labels in its own language.
        core()->gameManager()->changeLanguage(language);
        driver.wait(300);
        tap("mBtTrainStation");
        waitForScene();
        player.tapAt(ENGINE_HOUSE);
        player.waitFor("BuildingUpgradeScreen");
        driver.wait(500);
        for (const char* button : {"mBtUpgrade", "mBtInstant"}) {
            const Ref<FXText> label = upgradeScreen()->require(button)->require<FXText>("mLabel");
            // The bounds are measured on screen, so the text size is scaled to match. At size 30
            // and scale 0.5 one line is about 15 high and the limit is 30, which two lines would
            // reach.
            EXPECT_LT(label->getTextBounds().height, 2 * label->textSize() * label->getAbsoluteScaleY())
                << language << " " << label->displayText() << " takes one line";
        }
        EXPECT_EQ(drive::lintInterface(), std::vector<std::string>()) << language;
        RootObject::kill(upgradeScreen());
        core()->gameOverlay()->hideStationScreen();
        driver.wait(500);
    }
}

TEST_F(StationTest, MoneyThatWouldPassTheBankIsNotCollected) {
    tap("mBtTrainStation");
    waitForScene();
    const Ref<BuildingManager> buildings = core()->effectManager();
    const int income =
        buildings->getSingleBuildingData(BuildingTypes::RESTAURANT)->getEffectCurrentLevel(EffectTypes::INCOME_MONEY);
    const int limit = buildings->getEffect(EffectTypes::MAX_MONEY);
    // Settling first keeps an answer still on its way from writing over the amount.
    const auto setMoney = [&](int money) {
        driver.settle();
        core()->profileManager()->setResource(ResourceTypes::MONEY, money);
    };
    // Reaching the limit already counts as passing it. With a limit of 1000 and an income of 100,
    // 899 would end at 999 and shows green, while 900 would end at exactly 1000 and shows red.
    for (const auto& [money, look] : {std::pair{limit - income - 1, "tUIButtonHarvestingMoneyGreen"},
                                      {limit - income, "tUIButtonHarvestingMoneyRed"}}) {
        setMoney(money);
        station()->updateStation();
        EXPECT_EQ(drive::findShown("mMarkerHarvestRestaurant")->getTemplateName(), look) << money;
    }
    // The station reloads the profile as it redraws.
    setMoney(limit - income);
    // Counted before the tap, since calls add up over the whole test: the refusal must come from
    // the game itself, with a popup and no new call.
    const int calls = callCount("Building.collect");
    tap("mMarkerHarvestRestaurant");
    EXPECT_NE(popupText(), "");
    EXPECT_EQ(callCount("Building.collect"), calls);
}

TEST_F(StationTest, AnAssociatesBonusesAreCollectedAtTheirStation) {
    const std::string member = core()->corporationManager()->getMembers(false, false).front();
    watch(member);
    driver.wait(600);
    EXPECT_EQ(drive::lintInterface(), std::vector<std::string>());
    saveShot("station-watched");
    EXPECT_TRUE(shows("StationViewerControl.mTextPlayerName"));
    EXPECT_FALSE(shows("mBtBackward") || shows("mBtForward"));
    ASSERT_TRUE(shows("mMarkerHarvestHotel"));
    tap("mMarkerHarvestHotel");
    driver.settle();
    EXPECT_EQ(popupText(), "");
    const auto& calls = driver.world().steering().calls();
    // Finds the first collecting call; its second parameter must name the member whose station it
    // is, not the player who taps.
    const auto collect = std::ranges::find(calls, "Building.collect", &localworld::Steering::SeenCall::name);
    ASSERT_NE(collect, calls.end());
    EXPECT_EQ(collect->parameters[1].toString(), member);
    // A second look after 30 frames catches a popup that comes late.
    player.waitFrames(30);
    EXPECT_EQ(popupText(), "");

    // Only the own station opens buildings.
    player.tapAt(ENGINE_HOUSE);
    player.waitFrames(3);
    EXPECT_EQ(station()->focusedSlot(), -1);
    tap("mBtStationClose");
    player.waitFrames(3);
    EXPECT_FALSE(station());
}

TEST_F(StationTest, AStrangersStationShowsNoBonuses) {
    const std::string rival = findRival();
    // Makes sure that the rival is outside the association, whose members' stations do show
    // markers to collect.
    ASSERT_FALSE(core()->corporationManager()->isNotApplicantCorporationMember(rival));
    watch(rival);
    for (const char* marker : {"mMarkerHarvestShoppingCentre", "mMarkerHarvestHotel", "mMarkerHarvestRestaurant"})
        EXPECT_FALSE(shows(marker)) << marker;
}

TEST_F(StationTest, AnEndedCountdownReadsTheStationTwice) {
    tap("mBtTrainStation");
    waitForScene();
    // Collecting starts the restaurant's countdown, which the grey marker confirms before any time
    // is skipped.
    tap("mMarkerHarvestRestaurant");
    driver.wait(500);
    ASSERT_EQ(drive::findShown("mMarkerHarvestRestaurant")->getTemplateName(), "tUIButtonHarvestingMoneyGrey");
    const int cycle =
        core()->effectManager()->getSingleBuildingData(BuildingTypes::RESTAURANT)->getRemainingBonusDuration();
    const int reads = callCount("Building.getBuildings");
    driver.skip(cycle);
    driver.wait(500);
    // The first read comes as the countdown ends, the second during the longer wait that follows.
    // Exact counts also fail if the station reads more often than that.
    EXPECT_EQ(callCount("Building.getBuildings"), reads + 1);
    driver.wait(2000);
    EXPECT_EQ(callCount("Building.getBuildings"), reads + 2);
    EXPECT_EQ(drive::findShown("mMarkerHarvestRestaurant")->getTemplateName(), "tUIButtonHarvestingMoneyGreen");
}

TEST_F(StationTest, AnUpgradeBecomesAffordableByTheMoneyThatArrives) {
    const Ref<BuildingData> bank = core()->effectManager()->getSingleBuildingData(BuildingTypes::BANK);
    ASSERT_LT(bank->getLevel(), bank->getMaxLevel());
    core()->profileManager()->setResource(ResourceTypes::MONEY, 0);
    // Built without the station, so the test puts it on the interface itself and disposes of it at
    // the end.
    const auto screen = make<BuildingUpgradeScreen>(BuildingTypes::BANK, core()->profileManager()->getUserID());
    FXUI::getInstance()->addChild(screen);
    player.waitFor("BuildingUpgradeScreen.mBtUpgrade");
    EXPECT_TRUE(shows("mHint"));
    EXPECT_FALSE(drive::findShown("mBtUpgrade")->enabled());

    // The screen hears of the new amount before the profile holds it.
    const Value resources = Value::record({{std::to_string(ResourceTypes::MONEY), bank->getCostsMoney()}});
    // The profile still holds 0, so the hint can only go if the screen takes the amount from this
    // message.
    screen->updateUI({GameModel::UPDATE_PROFILE_DATA, Value::record({{"resources", resources}})});
    player.waitFrames(2);
    EXPECT_FALSE(shows("mHint"));
    EXPECT_TRUE(drive::findShown("mBtUpgrade")->enabled());
    EXPECT_TRUE(drive::findShown("mBtInstant")->enabled());
    screen->dispose();
}

TEST_F(StationTest, SteppingToAnotherAssociateRedrawsTheirLevels) {
    const std::vector<std::string> members = core()->corporationManager()->getMembers(false, false);
    ASSERT_GE(members.size(), 2u);
    watch(members[0]);
    // Switches within the open station, so the labels of the first member are already drawn and
    // must be replaced.
    station()->switchUser(members[1], StationManager::STATION_VIEWER);
    driver.wait(1500);
    EXPECT_EQ(drive::shownText(*drive::findShown("StationViewerControl.mTextPlayerName")),
              core()->vcardManager()->getVCard(members[1])->getUserName());
    const Ref<BuildingManager> buildings = core()->effectManager();
    int differing = 0;
    for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
        const int type = StationManager::getBEID(slot);
        const std::string label = fmt::format("mBuilding{:02}.mLabel", StationPictures::layoutNumber(slot));
        EXPECT_EQ(drive::shownText(*drive::findShown(label)),
                  std::to_string(buildings->getBuildingLevel(type, members[1])))
            << label;
        // The comparison adds 1 for a slot whose levels differ. If none did, stale labels would
        // pass the checks above unnoticed.
        differing += buildings->getBuildingLevel(type, members[0]) != buildings->getBuildingLevel(type, members[1]);
    }
    EXPECT_GT(differing, 0) << "the two stations look alike";
}

TEST_F(StationTest, InLandscapeTheLabelsStandAboveTheTabBar) {
    tap("mBtTrainStation");
    waitForScene();
    driver.wait(600);
    // y grows downwards, so a label that stands above the bar has its bottom at a smaller or equal
    // y.
    const double barTop = core()->gameOverlay()->getTabBar()->getAbsoluteBounds().y;
    for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
        const std::string name = fmt::format("mBuilding{:02}", StationPictures::layoutNumber(slot));
        EXPECT_LE(drive::findShown(name)->getAbsoluteBounds().bottom(), barTop) << name;
    }
}

class StationPortraitTest : public RunningGameTest {
protected:
    StationPortraitTest() : RunningGameTest(drive::Start::VETERAN, true) { driver.wait(1200); }
};

TEST_F(StationPortraitTest, TheSceneWiderThanTheWindowComesToRestWithEveryLabelInItWhole) {
    // Counts the labels in view and checks that none of them is cut. In a window 640 wide, a label
    // from 640 to 700 is out of view and skipped, one from 600 to 700 fails, and one from 540 to
    // 640 is whole.
    const auto labelsInView = [] {
        int whole = 0;
        for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
            const Ref<FXElement> label =
                drive::findShown(fmt::format("mBuilding{:02}", StationPictures::layoutNumber(slot)));
            const Rect bounds = label ? label->getAbsoluteBounds() : Rect{};
            const double window = FXUI::getInstance()->getAbsoluteWidth();
            if (!label || bounds.right() <= 0 || bounds.x >= window)
                continue;
            EXPECT_GE(bounds.x, 0) << label->name();
            EXPECT_LE(bounds.right(), window) << label->name();
            ++whole;
        }
        return whole;
    };
    tap("mBtTrainStation");
    player.waitFor("mBuilding12");
    driver.wait(600);
    // At least five must be seen, or a scene resting with no label in view would pass.
    EXPECT_GE(labelsInView(), 5) << "as it opens";
    // To the left end, and a little back: the scene glides on to a place that cuts no label.
    for (int drag = 0; drag < 3; ++drag)
        driver.drag({20, 850}, {630, 850}, 300);
    driver.drag({300, 850}, {260, 850}, 300);
    // The check waits for the glide to end, since labels may be cut on the way.
    driver.wait(1000);
    EXPECT_GE(labelsInView(), 5) << "after a drag";
    EXPECT_EQ(drive::lintInterface(), std::vector<std::string>());
}

/// A newcomer in portrait, whose chosen job's bubble stays over the drawn station.
class StationQuestTest : public RunningGameTest {
protected:
    StationQuestTest() : RunningGameTest(drive::Start::NEWCOMER, true) {}
};

TEST_F(StationQuestTest, TheNamesMoveOutFromUnderTheQuestBubbleAndBack) {
    const auto labelsUnder = [](const Rect& area) {
        std::vector<std::string> hidden;
        for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
            const std::string name = fmt::format("mBuilding{:02}", StationPictures::layoutNumber(slot));
            if (const Ref<FXElement> label = drive::findShown(name);
                label && label->getAbsoluteBounds().intersects(area))
                hidden.push_back(name);
        }
        return hidden;
    };
    play("tap mBtTutorial\nwait 600\ntap mBtQuest#6\nwait 300\ntap mBtQuest\nuntil mBtTutorialBubble\n"
         "tap mBtTrainStation\nuntil mBuilding12\nwait 600\n");
    // Kept as a rectangle, because the bubble is gone by the time its area is looked at again.
    const Rect bubble = drive::findShown("mBtTutorialBubble")->getAbsoluteBounds();
    EXPECT_EQ(labelsUnder(bubble), std::vector<std::string>());
    EXPECT_EQ(drive::lintInterface(), std::vector<std::string>());
    saveShot("station-quest-portrait");
    play("tap mBtTutorialBubble\nwait 300\n");
    // Some label must return to the bubble's area; otherwise the first check would prove only that
    // no name ever stood there.
    EXPECT_NE(labelsUnder(bubble), std::vector<std::string>()) << "with the bubble closed the names stand at home";
}

TEST_F(StationPortraitTest, AWatchedStationLeavesRoomForTheWatchModesBars) {
    core()->gameOverlay()->watchOtherPlayer(core()->corporationManager()->getMembers(false, false).front(), true);
    player.waitFor("mBuilding12");
    driver.wait(600);
    EXPECT_EQ(drive::lintInterface(), std::vector<std::string>());
    saveShot("station-watched-portrait");
}

} // namespace
