/*
 * Checks the notices that slide in over the tutorial: their queue, their motion, what a tap does,
 * their place above the conductor, their sound and their end. Each test runs in both orientations;
 * the parameter is true for portrait and decides both the screen's shape and the expected
 * positions. A test hands requests to the widget with addSMS() and then lets time pass through the
 * driver. A notice that has gone shows as a widget without a parent, which toast() reports as an
 * empty string.
 */
#include "tutorial/screens/TutorialNotices.h"

#include "manager/interfaces/SMSData.h"
#include "region/objects/MapObject.h"
#include "support/game/RunningGameTest.h"
#include "support/game/TutorialSteps.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/region/RegionTutorial.h"

#include <gtest/gtest.h>

namespace {

/// A guest at the tutorial's second step, with its HUD and map in place, in landscape or portrait.
class TutorialNotices : public RunningGameTest, public testing::WithParamInterface<bool> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so it can be read in the
    // constructor.
    TutorialNotices() : RunningGameTest(drive::Start::FRESH, GetParam()) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\n"
             "until-step WELCOME\n");
    }

    static Ref<TutorialCore> tutorial() { return TutorialCore::getInstance(); }
    static Ref<SMSWidget> widget() { return tutorial()->tutorialSMSWidget(); }
    static std::string toast() {
        // The parent is asked first, because a widget off the screen may still hold the words of
        // its last notice.
        return widget()->parent() ? widget()->require("mTextNotification")->text() : std::string();
    }
    static std::string textOfType(int type) { return RootObject::translate(SMSData::smsText(type)); }
    /// Where a notice rests: below the status bar in portrait, above the tab bar in landscape.
    double restingY() const {
        const Ref<GameOverlayTutorial> hud = tutorial()->gameOverlay();
        // With a bar 60.7 high the notice rests at 60 + 8 = 68 in portrait and at -60 in
        // landscape; the fraction is dropped in both.
        return GetParam() ? std::trunc(hud->getTopStatusBar()->height()) + 8 : -std::trunc(hud->getTabBar()->height());
    }
    static double startY() {
        const int margin = widget()->getProperty(FXElement::PROPERTY_MARGIN_BOTTOM).toInt();
        // The sign sets the direction: in portrait a notice starts above its resting place and
        // slides down, in landscape it starts below and slides up.
        return GetParam() ? -margin : margin;
    }
};

} // namespace

TEST_P(TutorialNotices, EachRequestSlidesToTheTutorialsBarInTurnAndLeaves) {
    ASSERT_TRUE(widget());
    // The tutorial queues every request, also a repeat of the one on screen.
    for (const int type :
         {SMSData::NOTIFICATION_TRAIN_BOUGHT, SMSData::NOTIFICATION_TRAIN_BOUGHT, SMSData::NOTIFICATION_WAGGON_BOUGHT})
        widget()->addSMS(type);
    EXPECT_EQ(widget()->y(), startY());
    driver.runFrame();
    // One frame covers a twentieth of the way, and the position drops its fraction. From -50 to 68
    // a step is 5.9, so the first frame gives -44.1, shown as -44.
    const double step = (restingY() - startY()) / 20;
    EXPECT_EQ(widget()->y(), std::trunc(startY() + step));
    driver.wait(600);
    EXPECT_EQ(widget()->y(), restingY());
    EXPECT_EQ(toast(), textOfType(SMSData::NOTIFICATION_TRAIN_BOUGHT));
    // Green notices write in white.
    EXPECT_EQ(widget()->require("mTextNotification")->color(), 0xFFFFFFu);
    saveShot(GetParam() ? "portrait/tutorial-notice" : "landscape/tutorial-notice");

    // The first of the three requests is already on screen, so its repeat comes next, then the
    // waggon, then nothing.
    const std::string expected[] = {textOfType(SMSData::NOTIFICATION_TRAIN_BOUGHT),
                                    textOfType(SMSData::NOTIFICATION_WAGGON_BOUGHT), ""};
    for (const std::string& next : expected) {
        // skip() takes seconds and wait() milliseconds, hence the division. The skip passes the
        // time a notice stays, and the wait gives the old one frames to leave and the next to
        // slide in.
        driver.skip(SMSWidget::HIDE_SMS_DELAY / 1000.0);
        driver.wait(800);
        EXPECT_EQ(toast(), next);
    }
}

TEST_P(TutorialNotices, ATapLeadsToItsPlaceOnTheTutorialsMapAndAnUnknownOneNowhere) {
    const Ref<RegionTutorial> map = tutorial()->regionTutorial();
    const Ref<MapObject> city = map->tutorialObject(TutorialProperties::MAPOBJECT_CITY);
    // The map is moved off the city so that a jump to it can be noticed; the place to compare with
    // is read back from the map, not computed.
    map->setPos(city->getPosition() + Point{300, 200}, true);
    const Point away = map->getPos();

    widget()->addSMS(SMSData::NOTIFICATION_SCHEDULE, {}, "no such place");
    driver.wait(600);
    tap("mNotificationDefault");
    driver.wait(1000);
    EXPECT_EQ(map->getPos(), away);

    // Notices queue, so the first has to leave before the second is asked for, or the next tap
    // would land on the wrong one.
    driver.skip(SMSWidget::HIDE_SMS_DELAY / 1000.0);
    driver.wait(800);
    widget()->addSMS(SMSData::NOTIFICATION_SCHEDULE, {}, TutorialProperties::MAPOBJECT_CITY);
    driver.wait(600);
    EXPECT_TRUE(widget()->require("mIcoCenter")->visible());
    tap("mNotificationDefault");
    // The map needs time to travel to the city. The notice is still up afterwards, so a tap on it
    // does not dismiss it.
    driver.wait(2000);
    EXPECT_EQ(map->getPos(), city->getPosition());
    EXPECT_EQ(toast(), textOfType(SMSData::NOTIFICATION_SCHEDULE));
}

TEST_P(TutorialNotices, TheConductorOfTheNextStepStandsBelowTheNoticeOnScreen) {
    widget()->addSMS(SMSData::NOTIFICATION_TRAIN_BOUGHT);
    driver.wait(300);
    // The step has to change while the notice is up, since the order of the two is what is being
    // tested.
    tap("mBtTutorialBubble");
    ASSERT_TRUE(driver.waitUntil(
        [] { return tutorial()->tutorialCtrl()->currentStepNumber() == tutorialStep("INPUT_UNLOCKED"); }, 2000));
    const Ref<FXUI> root = FXUI::getInstance();
    const Ref<TutorialHint> hint = tutorial()->gameOverlay()->tutorialHint();
    // Child indexes can be compared only under one parent, so both have to hang on the root. Of
    // six children the notice is then at 5 and the conductor at 4.
    ASSERT_EQ(hint->parent().get(), root.get());
    ASSERT_EQ(widget()->parent().get(), root.get());
    EXPECT_GT(root->getChildIndex(widget()), root->getChildIndex(hint));
    // The conductor still stands above every screen.
    EXPECT_EQ(root->getChildIndex(hint), root->getNumChildren() - 2);
}

TEST_P(TutorialNotices, OnlyTheServiceOfTheTutorialsNoticesRingsAndClosingTakesTheWidget) {
    const std::pair<int, bool> sounds[] = {{SMSData::NOTIFICATION_SERVICE, true},
                                           {SMSData::NOTIFICATION_TRAIN_BOUGHT, false},
                                           {SMSData::NOTIFICATION_SCHEDULE, false},
                                           {SMSData::NOTIFICATION_COMPETITION_SIGNUP, false},
                                           {SMSData::NOTIFICATION_WAGGON_BOUGHT, false},
                                           {SMSData::NOTIFICATION_ACHIEVEMENT_COMPLETED, false},
                                           {SMSData::NOTIFICATION_ASSOCIATION_INVITATION_RECEIVED, false}};
    for (const auto& [type, rings] : sounds)
        EXPECT_EQ(TutorialSMSOwner::playsSound(type), rings) << type;

    // A notice on screen as the tutorial closes goes with its HUD.
    widget()->addSMS(SMSData::NOTIFICATION_SERVICE);
    driver.wait(300);
    // The reference is held so that the widget can still be asked about its end once the tutorial
    // has let go of it.
    const Ref<SMSWidget> shown = widget();
    tutorial()->closeTutorial();
    EXPECT_TRUE(shown->isDisposed());
    EXPECT_FALSE(tutorial()->tutorialSMSWidget());
}

// testing::Bool() gives false and then true; the function names the two runs by orientation
// instead of by number.
INSTANTIATE_TEST_SUITE_P(Orientations, TutorialNotices, testing::Bool(),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });
