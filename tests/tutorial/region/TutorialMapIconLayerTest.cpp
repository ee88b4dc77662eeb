#include "tutorial/region/TutorialMapIconLayer.h"

#include "enums/vestrel/ResourceIDs.h"
#include "region/trains/FXRegion.h"
#include "screens/base/Screen.h"
#include "support/game/RunningGameTest.h"
#include "support/game/TutorialSteps.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXProgressBar.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/challenges/TutorialChallenges.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialTrackList.h"
#include "tutorial/manager/TutorialTrackManager.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/mapObjects/TutorialTrainIndicator.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapCtrl.h"
#include "tutorial/steps/TutorialStep.h"
#include "tutorial/steps/TutorialStepIds.h"
#include "utils/timer/CountDown.h"

#include <gtest/gtest.h>

namespace {

/// A guest whose lessons have reached the step that asks for the track's buy icon.
class TutorialTrackIcon : public RunningGameTest {
protected:
    TutorialTrackIcon() : RunningGameTest(drive::Start::FRESH) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\n");
        while (machine()->currentStep()->resolveButtonName() != "mBtMap")
            machine()->nextStep(true);
        // The map rests on the home town, out of sight of the track; the step brings the icon into view.
        const Ref<RegionTutorial> map = tutorial()->regionTutorial();
        map->setPos(map->tutorialObject(TutorialProperties::MAPOBJECT_CITY)->position(), true);
        driver.wait(100);
        machine()->nextStep();
        driver.wait(1500);
    }

    static Ref<TutorialCore> tutorial() { return TutorialCore::getInstance(); }
    static Ref<TutorialCtrl> machine() { return tutorial()->tutorialCtrl(); }
    static Ref<TutorialMapIconLayer> icons() { return tutorial()->regionTutorial()->iconLayer(); }
};

} // namespace

TEST_F(TutorialTrackIcon, TheArrowPointsAtTheIconOnAStillMapAndItsTapMovesOn) {
    const Ref<FXElement> icon = icons()->trackBuyIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->name(), "tUITracksBuildGroup1");
    const Ref<FXElement> button = icon->require("tUITracksBuild");
    const Ref<FXUI> stage = FXUI::getInstance();
    EXPECT_TRUE(
        (Rect{0, 0, stage->getAbsoluteWidth(), stage->getAbsoluteHeight()}.contains(button->getAbsoluteBounds())))
        << "the player cannot scroll to it";
    const Ref<FXElement> arrow = tutorial()->gameOverlay()->highlightArrow();
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(arrow->getAbsoluteBounds().center().x, button->getAbsoluteBounds().center().x, 2);
    EXPECT_LE(arrow->getAbsoluteBounds().bottom(), button->getAbsoluteBounds().y + 1);
    EXPECT_GE(arrow->getAbsoluteBounds().bottom(), button->getAbsoluteBounds().y - 55);
    EXPECT_TRUE(tutorial()->mapCtrl()->isScrollLocked());
    saveShot("tutorial-track-icon");

    // At another zoom the icon keeps the interface's size.
    const Ref<FXRegion> overlay = tutorial()->regionTutorial()->getFX();
    overlay->setPos(overlay->x(), overlay->y(), overlay->scaleX() * 1.5);
    EXPECT_NEAR(icon->scaleX() * overlay->scaleX(), 1, 1e-6);
    driver.wait(100);

    // The tap reaches the step machine and then whoever listens on the icon.
    int heard = 0;
    button->addEventListener(TutorialProperties::BUTTON_CLICKED, Listener::unowned([&](Event&) { ++heard; }));
    const int step = machine()->currentStepNumber();
    tap("tUITracksBuild");
    EXPECT_EQ(machine()->currentStepNumber(), step + 1);
    EXPECT_EQ(heard, 1);
}

namespace {

namespace places = TutorialProperties;

/// A guest in the tutorial, moved on through the lessons as the player would reach each step.
class TutorialMapIcons : public RunningGameTest {
protected:
    explicit TutorialMapIcons(bool portrait = false) : RunningGameTest(drive::Start::FRESH, portrait) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\n");
    }

    static Ref<TutorialCore> tutorial() { return TutorialCore::getInstance(); }
    static Ref<TutorialCtrl> machine() { return tutorial()->tutorialCtrl(); }
    static Ref<RegionTutorial> map() { return tutorial()->regionTutorial(); }
    static Ref<TutorialMapIconLayer> icons() { return map()->iconLayer(); }
    static int step() { return machine()->currentStepNumber(); }
    /// The step before `id` is resolved the way the player resolves it.
    static void reach(int id) {
        while (step() < id - 1)
            machine()->nextStep(true);
        machine()->nextStep();
        ASSERT_EQ(step(), id);
    }
    /// The competition's lesson walked on from its announcement to `id`, with the town and its card in view.
    void reachAtTheCompetition(int id) {
        reach(tutorialStep("COMPETITION_ANNOUNCED"));
        reach(id);
        map()->centerOnObject(map()->tutorialObject(places::MAPOBJECT_CITY), true);
        driver.wait(500);
    }
    /// The flags keep their distance on the stage: in the layer it shrinks as the map grows.
    static double flagSpacing() { return TutorialMapIconLayer::FLAG_SPACING / map()->getFX()->scaleX(); }
    /// A selector from the schedule editor's layout, which a change of screen closes.
    Ref<FXElement> selector(int good, int amount, const Ref<MapObject>& place) {
        if (!scheduleLayout || scheduleLayout->isDisposed()) {
            scheduleLayout = make<FXScreen>();
            scheduleLayout->setVisible(false);
            FXUI::getInstance()->addChild(scheduleLayout);
            scheduleLayout->loadXML(Screen::sharedLayout("TrainDetailsTabScheduleDialog"));
            driver.waitUntil([this] { return bool(scheduleLayout->getTemplate(TutorialMapIconLayer::SELECTOR)); },
                             2000);
            scheduleLayout->setVisible(false);
        }
        return icons()->addSelector(scheduleLayout->createElement(TutorialMapIconLayer::SELECTOR), place, good, amount);
    }
    Ref<FXElement> selector(int good, int amount) {
        return selector(good, amount, map()->tutorialObject(places::MAPOBJECT_WOOD));
    }

    Ref<FXScreen> scheduleLayout;
};

class TutorialMapIconsInPortrait : public TutorialMapIcons {
protected:
    TutorialMapIconsInPortrait() : TutorialMapIcons(true) {}
};

} // namespace

TEST_F(TutorialMapIcons, FlagsStackAtTheHomeTownAtEveryZoomAndTheirTapOpensTheLesson) {
    reach(tutorialStep("FIRST_SCHEDULE"));
    ASSERT_EQ(tutorial()->tutorialAccount()->numTrains(), 1);
    const auto flagOf = [](const char* id) { return tutorial()->tutorialAccount()->trains().at(id)->indicator(); };
    const Ref<TutorialTrainIndicator> first = flagOf("train1");
    driver.wait(100);
    EXPECT_EQ(icons()->trainIndicator(), first);
    EXPECT_EQ(first->x(), map()->tutorialObject(places::MAPOBJECT_CITY)->getPosition().x + 40);
    // The lesson points at the flag of the first train.
    const Ref<FXElement> arrow = tutorial()->gameOverlay()->highlightArrow();
    ASSERT_TRUE(arrow && arrow->visible());
    EXPECT_NEAR(arrow->getAbsoluteBounds().center().x, first->getAbsoluteBounds().center().x, 2);
    EXPECT_LE(arrow->getAbsoluteBounds().bottom(), first->getAbsoluteBounds().y + 1);
    saveShot("tutorial-train-flag");

    for (const char* id : {"8", "9"})
        tutorial()->tutorialAccount()->updateProfile(Value::record({{"train", id}}));
    EXPECT_NEAR(first->y() - flagOf("8")->y(), flagSpacing(), 1e-6);
    EXPECT_NEAR(first->y() - flagOf("9")->y(), 2 * flagSpacing(), 1e-6);

    // After a zoom the stack is laid out for the new scale at once.
    const Ref<FXRegion> overlay = map()->getFX();
    overlay->setPos(overlay->x(), overlay->y(), overlay->scaleX() * 1.5);
    EXPECT_NEAR(first->y() - flagOf("8")->y(), flagSpacing(), 1e-6);
    EXPECT_NEAR(first->scaleX() * overlay->scaleX(), 1, 1e-6);
    driver.wait(100);

    // A flag that goes lets those above it close up.
    const double firstY = first->y();
    icons()->removeItem(first);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_NEAR(flagOf("8")->y(), firstY, 1e-6);
    EXPECT_EQ(icons()->trainIndicator(), flagOf("8"));

    tap("tUITrainFlagSleeping");
    EXPECT_EQ(step(), tutorialStep("TRAIN_DETAILS_INTRO"));
    // Then the flag's train opens on its details.
    ASSERT_TRUE(
        driver.waitUntil([] { return bool(FXUI::getInstance()->searchElementByName("TutorialTrainDetails")); }, 2000));
}

TEST_F(TutorialMapIcons, SelectorsOfferOnlyWhatTheLessonExplains) {
    reach(tutorialStep("STOP_TOWN"));
    tutorial()->tutorialAccount()->updateProfile(Value::record({{"train", "8"}}));
    // The lesson teaches the stop at the town: a stop anywhere else is no choice.
    const Ref<FXElement> wood = selector(ResourceIDs::WOOD, -10, map()->tutorialObject(places::MAPOBJECT_CITY));
    const Ref<FXElement> grain = selector(ResourceIDs::CEREAL, 10);
    const Ref<FXElement> elsewhere = selector(ResourceIDs::WOOD, -10);
    EXPECT_FALSE(elsewhere->clickable());
    EXPECT_EQ(wood->alpha(), 1);
    EXPECT_TRUE(wood->clickable());
    EXPECT_EQ(grain->alpha(), 0.75);
    EXPECT_FALSE(grain->clickable());
    EXPECT_EQ(wood->data()["resource"].toInt(), ResourceIDs::WOOD);
    EXPECT_TRUE(wood->data()["isSelector"].toBool());
    // Where the train unloads the amount is negative, and a long one widens its box.
    EXPECT_EQ(wood->require("mAmount")->text(), "-10");
    EXPECT_EQ(wood->require("ImgDisplayAmount")->width(), 75);
    EXPECT_TRUE(wood->require("IcoLoad")->visible());
    EXPECT_FALSE(wood->require("IcoUnload")->visible());
    EXPECT_EQ(grain->require("mAmount")->text(), "10");
    EXPECT_TRUE(grain->require("IcoUnload")->visible());
    EXPECT_FALSE(icons()->trainIndicator()->visible());
    map()->centerOnObject(map()->tutorialObject(places::MAPOBJECT_WOOD), true);
    driver.wait(100);
    saveShot("tutorial-selectors");
    EXPECT_FALSE(selector(ResourceIDs::WOOD, 2) == nullptr);
    EXPECT_FALSE(selector(ResourceIDs::WOOD, 2, nullptr));
    icons()->clearSelectors();
    EXPECT_TRUE(wood->isDisposed());
    EXPECT_TRUE(icons()->selectors().empty());
    EXPECT_TRUE(icons()->trainIndicator()->visible());

    for (const auto& [id, locked] : {std::pair{37, true}, {44, true}, {45, false}}) {
        reach(id);
        EXPECT_EQ(selector(ResourceIDs::WOOD, 2)->clickable(), !locked) << id;
        EXPECT_EQ(selector(ResourceIDs::CEREAL, 2)->clickable(), !locked) << id;
        icons()->clearSelectors();
    }
}

TEST_F(TutorialMapIcons, TheCompetitionIsAnnouncedOverTheTownAndItsAnnouncementMovesTheLessonsOn) {
    reach(tutorialStep("COMPETITION_ANNOUNCED"));
    const Ref<FXElement> panel = icons()->competitionContainer();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->x(), map()->tutorialObject(places::MAPOBJECT_CITY)->getPosition().x);
    EXPECT_FALSE(panel->require("mMeterProgress")->visible());
    EXPECT_EQ(panel->require("mClock.mLabel")->color(), 0xDC050Cu);
    // The race lasts three minutes.
    EXPECT_EQ(panel->require("mTextQuest")->text(), "10 t in 3 min");
    ASSERT_TRUE(icons()->tenderingCountdown());
    saveShot("tutorial-competition-announced");

    reach(tutorialStep("COMPETITION_OVER"));
    driver.skip(icons()->tenderingCountdown()->getRemainingSeconds() - 4);
    EXPECT_EQ(step(), TutorialStepIds::COMPETITION_OVER);
    driver.wait(1100);
    EXPECT_EQ(step(), tutorialStep("COAL_COUNTS"));

    // The clock turns green from the step that starts the race, and stays as it was until the race runs.
    icons()->addCompetitionContainer(map()->tutorialObject(places::MAPOBJECT_CITY));
    EXPECT_EQ(icons()->competitionContainer()->require("mClock.mLabel")->color(), 0xDC050Cu);
    reach(tutorialStep("COMPETITION_STARTED"));
    EXPECT_EQ(icons()->competitionContainer()->require("mClock.mLabel")->color(), 0xDC050Cu);
    icons()->activateCompetition(0);
    const Ref<FXElement> running = icons()->competitionContainer();
    EXPECT_EQ(running->require("mClock.mLabel")->color(), 0x4EB265u);
    const auto bar = running->require<FXProgressBar>("mMeterProgress");
    EXPECT_TRUE(bar->visible());
    EXPECT_EQ(running->require("mTextQuest")->text(), "0/10");
    const double markerX = bar->require("mClock")->x();
    driver.wait(2100);
    EXPECT_GT(bar->require("mClock")->x(), markerX);
    icons()->updateTenderingContainer(7);
    EXPECT_EQ(bar->progress(), 70);
    EXPECT_EQ(running->require("mTextQuest")->text(), "7/10");
    saveShot("tutorial-competition-running");
    icons()->removeTenderingContainer();
    EXPECT_FALSE(icons()->competitionContainer());
    EXPECT_FALSE(icons()->tenderingCountdown());
}

TEST_F(TutorialMapIconsInPortrait, TheFlagAndTheCompetitionShowBesideTheTown) {
    reach(tutorialStep("FIRST_SCHEDULE"));
    driver.wait(100);
    const Ref<TutorialTrainIndicator> flag = icons()->trainIndicator();
    ASSERT_TRUE(flag);
    const Ref<FXElement> arrow = tutorial()->gameOverlay()->highlightArrow();
    ASSERT_TRUE(arrow && arrow->visible());
    EXPECT_NEAR(arrow->getAbsoluteBounds().center().x, flag->getAbsoluteBounds().center().x, 2);
    saveShot("tutorial-train-flag-portrait");
    tap("tUITrainFlagSleeping");
    EXPECT_EQ(step(), tutorialStep("TRAIN_DETAILS_INTRO"));

    reach(tutorialStep("COMPETITION_ANNOUNCED"));
    map()->centerOnObject(map()->tutorialObject(places::MAPOBJECT_CITY), true);
    driver.wait(100);
    ASSERT_TRUE(icons()->competitionContainer());
    saveShot("tutorial-competition-portrait");
}

TEST_F(TutorialMapIcons, ATapAnywhereOnTheCompetitionsCardTakesPart) {
    reachAtTheCompetition(tutorialStep("COMPETITION_STARTED"));
    ASSERT_TRUE(icons()->competitionContainer());
    // Its corner by the coal, far from the line that asks for the tap.
    const Rect card = icons()->competitionContainer()->require("mBtContainerCompetition")->getAbsoluteBounds();
    EXPECT_TRUE(icons()->competitionContainer()->require("mTextSignIn")->getAbsoluteVisibility());
    play("tap-at " + std::to_string(int(card.x + 0.1 * card.width)) + " " +
         std::to_string(int(card.y + 0.1 * card.height)) + "\nwait 300\n");
    EXPECT_EQ(step(), tutorialStep("COAL_CHALLENGE"));
    // Once taken part in, it asks for no tap any more.
    ASSERT_TRUE(icons()->competitionContainer());
    EXPECT_FALSE(icons()->competitionContainer()->require("mTextSignIn")->getAbsoluteVisibility());
    play("expect mTextSignIn hidden\n");
}

TEST_F(TutorialMapIcons, TheLessonOnTheCompetitionLightsItsCardAndNoMore) {
    reachAtTheCompetition(tutorialStep("COMPETITION_OVER"));
    const Ref<TutorialHint> hint = tutorial()->gameOverlay()->tutorialHint();
    ASSERT_TRUE(hint->spotlight());
    EXPECT_EQ(hint->spotlight()->name(), "mBtContainerCompetition");
    const auto dimmedAt = [&](Point point) { return tutorialDimCovers(*hint, point); };
    // The card's panel holds its shadow round its face.
    const Rect card = hint->spotlight()->getAbsoluteBounds();
    const double shadow = 8 * hint->spotlight()->getAbsoluteScaleX();
    for (const Point inShadow : {Point{card.x + shadow / 2, card.center().y},
                                 {card.center().x, card.y + shadow / 2},
                                 {card.right() - shadow / 2, card.center().y}}) {
        EXPECT_TRUE(dimmedAt(inShadow)) << inShadow.x << ", " << inShadow.y;
    }
    for (const Point onFace : {card.center(), Point{card.x + 2 * shadow, card.center().y}})
        EXPECT_FALSE(dimmedAt(onFace)) << onFace.x << ", " << onFace.y;
    // The step goes on with a tap on his words: neither they nor the arrow ask for the tap on the card, which the
    // step after the next one asks for.
    EXPECT_FALSE(tutorial()->gameOverlay()->arrowAim());
    const Ref<TutorialStep> shown = tutorial()->tutorialCtrl()->currentStep();
    const Ref<TutorialStep> asking = tutorial()->tutorialCtrl()->steps().at(tutorialStep("COMPETITION_STARTED"));
    ASSERT_TRUE(shown && asking);
    EXPECT_EQ(shown->bubbleText().find(asking->bubbleText()), std::string::npos) << shown->bubbleText();
}
