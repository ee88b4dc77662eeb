/*
 * Runs the game's HUD by taps, updates and waits, and checks what the player then sees. Server
 * answers are imitated by handing UPDATE_PROFILE_DATA records to updateUI(), and the cases wait or
 * run a frame where the display needs time to follow. Cases about the tab bar, the bank warning
 * and the status bar pages hide the game's HUD and put a FrameOnlyHud in its place; the others act
 * on the game's own. Each case runs in both orientations, and GetParam() picks the expectations
 * that differ.
 */
#include "HudFixture.h"
#include "enums/vestrel/PaymentAccountTypes.h"
#include "manager/achievement/AchievementController.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/GameManager.h"
#include "manager/profile/AccountManager.h"
#include "manager/station/BuildingData.h"
#include "manager/station/BuildingManager.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardManager.h"
#include "platform/text/RichText.h"
#include "region/Region2D.h"
#include "screens/base/Popup.h"
#include "screens/base/Preloader.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/overlay/HudStatusBar.h"
#include "screens/overlay/ScreenLoader.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"

namespace {

// The number only makes separate types out of one layout, so that a cast such as
// as<AnyFeature<0>>() tells which button a screen came from.
template <int> class AnyFeature final : public Screen {
public:
    AnyFeature() { loadXML(sharedLayout("Search")); }
};

/// The frame alone, with a screen behind every button.
class FrameOnlyHud final : public AbstractGameOverlay {
public:
    // mBtMoney alone leads to AnyFeature<0>, and each other button to AnyFeature<1>. The map is
    // filled before loadLayout(), so it is complete by the time onLoadComplete() runs.
    FrameOnlyHud() {
        for (const ScreenButton& button : FeatureScreens::buttons())
            mScreenMap.push_back(
                {button.name, button.name == "mBtMoney" ? screenClass<AnyFeature<0>> : screenClass<AnyFeature<1>>});
        loadLayout("scenarios/europe/");
    }
    // Needs mStatusPages to be set, so call it only once the layout has loaded; showFrame() waits
    // for that before it returns.
    HudStatusBar& pages() { return *mStatusPages; }

private:
    void onLoadComplete() override {
        initFrame();
        // The second argument is whether the player has premium. False gives the plain research
        // page, mGroup05; the page test later passes true and expects mGroup02 instead.
        mStatusPages->setPages(isPortrait(), false);
    }
};

class GameOverlayTest : public HudFixture {
protected:
    // Hides the game's own HUD first, because the frame has elements of the same names and the
    // queries by name look for what is shown. The wait lets the layout load before the caller uses
    // the frame.
    Ref<FrameOnlyHud> showFrame() {
        hud()->setVisible(false);
        const Ref<FrameOnlyHud> frame = make<FrameOnlyHud>();
        FXUI::getInstance()->addChild(frame);
        driver.wait(100);
        return frame;
    }
};

TEST_P(GameOverlayTest, OneScreenIsActiveAndItsButtonMarked) {
    const Ref<FrameOnlyHud> frame = showFrame();
    inspect("hud-all-buttons");
    // In portrait the options button is reached through the more menu, so that has to be open
    // before the lookup below.
    if (GetParam()) {
        tap("mBtMore");
        inspect("hud-more");
    }
    // The reference is kept so that the button's state can still be read later, whether or not the
    // button is shown then.
    const Ref<FXElement> options = drive::findShown("mBtOptions");
    tap("mBtOptions");
    // Held past the next tap, to see that opening another screen ends this one instead of leaving
    // it underneath.
    const Ref<FXScreen> first = frame->activeScreen();
    driver.wait(600);
    EXPECT_EQ(options->state(), "selected");
    // An open screen pushes the tab bar down by exactly its own height; y is 0 when it is at rest.
    EXPECT_EQ(frame->getTabBar()->y(), frame->getTabBar()->height());

    tap("mBtMoney");
    inspect("hud-screen");
    EXPECT_FALSE(first->isValid());
    EXPECT_TRUE(frame->activeScreen().as<AnyFeature<0>>());
    EXPECT_NE(options->state(), "selected");

    // With no screen left, three things have to be undone: the active screen, the mark on its
    // button and the shift of the tab bar.
    FXUI::getInstance()->backOutLastScreen();
    driver.wait(800);
    EXPECT_FALSE(frame->activeScreen());
    EXPECT_NE(drive::findShown("mBtMoney")->state(), "selected");
    EXPECT_EQ(frame->getTabBar()->y(), 0);
}

// Compares the badge on mBtMore with the sum of the indicators visible in its menu. A hidden
// indicator counts as 0 on both sides: with 2 on competitions and none on achievements the badge
// must read 2, and with neither it must be hidden or read 0.
TEST_P(GameOverlayTest, TheMoreBadgeCountsOnlyWhatItsMenuShows) {
    if (!GetParam())
        GTEST_SKIP() << "only the portrait tab bar has a more menu";
    ASSERT_TRUE(shows("mBtMore"));
    // The veteran has reached achievements whose menu entry waits for its screen: a profile update recounts the
    // badge after they are known, and must leave them out.
    ASSERT_FALSE(core()->achievementCtrl()->getDoneAchievements().empty());
    hud()->updateAchievementInidicator();
    const Ref<ProfileManager> profile = core()->profileManager();
    // The record repeats what the profile already holds, so the update sets off a recount without
    // changing a figure.
    hud()->updateUI({GameModel::UPDATE_PROFILE_DATA, Value::record({{"prestige", profile->getPrestige()},
                                                                    {"money", profile->getMoney()},
                                                                    {"mtx", profile->getMTX()}})});
    tap("mBtMore");
    inspect("hud-more-menu");
    int shown = 0;
    for (const std::string name : {"mBtCompetitions", "mBtAchievements"})
        if (shows(name + ".mIndicator"))
            shown += std::stoi(textOf(name + ".mIndicator"));
    EXPECT_EQ(shows("mBtMore.mIndicator") ? std::stoi(textOf("mBtMore.mIndicator")) : 0, shown);
}

// The order matters: the screen is disposed of while the popup still lies over it, so the popup is
// the last to close. Closing it must bring the tab bar back to 0, although no screen closes at
// that moment.
TEST_P(GameOverlayTest, TheTabBarReturnsWhenADialogOutlivesTheScreen) {
    hud()->addScreen(make<AnyFeature<0>>());
    driver.wait(500);
    Popup::showPopup("Sure?", {.screenFile = Popup::CONFIRMATION});
    driver.wait(100);
    hud()->activeScreen()->dispose();
    driver.wait(500);
    tap("mBtCancel");
    driver.wait(500);
    EXPECT_EQ(hud()->getTabBar()->y(), 0);
}

TEST_P(GameOverlayTest, TheMoneyBarWarnsAsTheBankFills) {
    const Ref<FrameOnlyHud> frame = showFrame();
    // The levels pin down the steps of the meter: 90 is still plain, 95 is yellow, 99.5 is red,
    // and 120 stays red, so a level above 100 must be accepted too.
    for (const auto& [level, meter] : {std::pair{90.0, ""}, {95.0, "Yellow"}, {99.5, "Red"}, {120.0, "Red"}}) {
        frame->pages().setBankLevel(level);
        EXPECT_EQ(frame->require("mBarMoney.mBar")->image(), std::string("SpriteUIMeterStandard") + meter);
    }
    // The loop leaves the level at 120, so after the wait the money text must have turned red as
    // well. The drop to 50 below then has to bring it back to white, which shows that the warning
    // can be taken back.
    driver.wait(600);
    EXPECT_EQ(frame->require("mTextMoney")->color(), 0xC63D3Du);
    frame->pages().setBankLevel(50);
    driver.wait(1000);
    EXPECT_EQ(frame->require("mTextMoney")->color(), 0xFFFFFFu);
}

// Without premium, mGroup05 follows mGroup01 in both orientations. In landscape it also comes
// before mGroup01, as the ring has only those two pages; in portrait the ring ends with mGroup04.
TEST_P(GameOverlayTest, ThePagesOfTheStatusBarGoRoundAndFadeIntoEachOther) {
    const Ref<FrameOnlyHud> frame = showFrame();
    HudStatusBar& pages = frame->pages();
    const auto page = [&](std::string_view name) { return frame->require(name); };
    pages.showPreviousPage();
    EXPECT_TRUE(page(GetParam() ? "mGroup04" : "mGroup05")->visible()) << "before the first comes the last";
    pages.showNextPage();
    EXPECT_TRUE(page("mGroup01")->visible());
    // The dot of the current page is opaque and the others stand at half alpha.
    EXPECT_EQ(page("mShpDot1")->alpha(), 1);
    EXPECT_EQ(page("mShpDot2")->alpha(), 0.5);

    // A drag to the left takes the current page along and brings in the next one. At -150 the fade
    // is halfway: both pages have alpha 0.5, and the incoming one has grown to 0.75 of its size.
    pages.dragPage(-150);
    EXPECT_EQ(page("mGroup01")->x(), -150);
    EXPECT_EQ(page("mGroup01")->alpha(), 0.5);
    EXPECT_TRUE(page("mGroup05")->visible());
    EXPECT_EQ(page("mGroup05")->alpha(), 0.5);
    EXPECT_EQ(page("mGroup05")->scaleX(), 0.75);
    // The argument is the offset from the resting place and not a further step, so 0 undoes the
    // whole drag.
    pages.dragPage(0);
    EXPECT_FALSE(page("mGroup05")->visible());
    EXPECT_EQ(page("mGroup01")->x(), 0);
    EXPECT_EQ(page("mGroup01")->alpha(), 1);

    // Opens the plain research page before the set of pages changes, so that the page to be
    // replaced is the one being looked at.
    pages.showResearchPage();
    pages.setPages(GetParam(), true);
    EXPECT_TRUE(page("mGroup02")->visible()) << "a premium player's research page takes the place of the plain one";
    EXPECT_FALSE(page("mGroup05")->visible());
}

TEST_P(GameOverlayTest, TheNextPointBarFillsOverTheLaboratorysCycle) {
    ASSERT_TRUE(core()->accountManager()->hasMtxAccount(PaymentAccountTypes::SCIENTIST))
        << "premium shortens the cycle";
    const int cycle = core()->effectManager()->getSingleBuildingData(BuildingTypes::LABOR)->getBasicHarvestDuration();
    const Ref<FXElement> bar = hud()->require("mGroup02.mBarNextPoint");
    // The bar shows the part of the cycle that has passed, in percent. With a cycle of 600, 600
    // left gives 0, 300 left gives 50 and 1 left gives 99.8. The tolerance of 1 covers that last
    // second and the integer halving of an odd cycle.
    for (const auto& [left, filled] : {std::pair{cycle, 0.0}, {cycle / 2, 50.0}, {1, 100.0}}) {
        hud()->updateUI({GameModel::UPDATE_PROFILE_DATA, Value::record({{"nextResearch", left}, {"position", -1}})});
        EXPECT_NEAR(bar->progress(), filled, 1) << left << " of " << cycle << " seconds left";
    }
}

TEST_P(GameOverlayTest, TheAnswersBeforeAFrameShowTheNewestOfEachFigure) {
    const auto answer = [](Value figures) { hud()->updateUI({GameModel::UPDATE_PROFILE_DATA, std::move(figures)}); };
    // Read from the element itself, since textOf() returns an empty string for anything not shown,
    // and the research page need not be the current one.
    const Ref<FXElement> research = hud()->require("mGroup02.mTextResearch");
    // Positions count from 0 and ranks from 1, so position 4 has to show as 5. No frame runs
    // between this answer and the next, so the two are merged figure by figure: money goes from
    // 1200 to 1500, while the rank and the research text stay from this one.
    answer(Value::record({{"money", 1200}, {"mtx", 7}, {"prestige", 40}, {"position", 4}, {"research", "3 / 10"}}));
    answer(Value::record({{"money", 1500}, {"mtx", 8}, {"prestige", 41}, {"position", nullptr}, {"research", ""}}));
    driver.runFrame();
    EXPECT_EQ(textOf("mTextMoney"), Locale::number(1500));
    EXPECT_EQ(textOf("mTextGold"), Locale::number(8));
    EXPECT_EQ(textOf("mTextRank"), "5") << "an answer without a rank leaves the one before it";
    EXPECT_EQ(research->text(), "3 / 10") << "and one without a research text too";

    // Money falls this time, from 1500 to 900, so that the latest answer has to win and not the
    // highest figure.
    answer(Value::record({{"money", 900}, {"mtx", 8}, {"prestige", 41}, {"position", 2}}));
    driver.runFrame();
    EXPECT_EQ(textOf("mTextMoney"), Locale::number(900)) << "each frame shows the answers that came before it";
    driver.wait(100);
    EXPECT_EQ(textOf("mTextRank"), "3") << "and the frames without an answer leave them";
    EXPECT_EQ(textOf("mTextGold"), Locale::number(8));
}

TEST_P(GameOverlayTest, TheFiguresOfALongCareerShowWholeInEitherLanguage) {
    constexpr double FIGURE_GAP = 8;
    // The figures are sent again after each change of language, because the digit grouping, and
    // with it the width, can differ between the two.
    for (const char* language : {"en-GB", "de-DE"}) {
        core()->gameManager()->changeLanguage(language);
        driver.wait(300);
        hud()->updateUI(
            {GameModel::UPDATE_PROFILE_DATA,
             Value::record({{"money", 999'999'999}, {"mtx", 999'999}, {"prestige", 9'999'999}, {"position", 99'998}})});
        driver.runFrame();
        for (const char* figure : {"mTextMoney", "mTextGold", "mTextPrestige", "mTextRank"}) {
            const Ref<FXText> text = hud()->require<FXText>(figure);
            EXPECT_FALSE(text->isCutOff()) << language << " " << text->displayText();
            // Text on two lines would reach about twice the text size. With size 20 at a scale of
            // 1.5 the height has to stay below 60.
            EXPECT_LT(text->getTextBounds().height, 2 * text->textSize() * text->getAbsoluteScaleY())
                << language << " " << text->displayText() << " takes one line";
            // The figure keeps clear of its icon, and of the gold's plus.
            const double letters = text->getAbsoluteX() + text->getTextBounds().x;
            const Ref<FXElement> tile = text->parent();
            // Tiles need not have both pictures; one that is missing is passed over.
            for (const char* icon : {"mIcon", "mImgPlus"}) {
                if (const Ref<FXElement> picture = tile->searchElementByName(icon)) {
                    // Measured from the right edge of the picture to the first letter, not to the
                    // text field, which may begin further left. The gap is in layout units and is
                    // scaled: at a scale of 1.5 it is 12 on screen.
                    EXPECT_GE(letters - picture->getAbsoluteBounds().right(), FIGURE_GAP * text->getAbsoluteScaleX())
                        << language << " " << text->displayText() << " beside " << icon;
                }
            }
        }
    }
    saveShot(GetParam() ? "hud-figures-portrait" : "hud-figures-landscape");
}

TEST_P(GameOverlayTest, AMaintenanceNoticeRunsAlongTheTicker) {
    hud()->updateUI(
        {GameModel::UPDATE_PROFILE_DATA, Value::record({{"maintenance", "Back at noon <b>&</b>"}, {"position", -1}})});
    driver.wait(6000);
    const Ref<FXText> text = hud()->require<FXText>("mTextTicker");
    // The text moves left from its start. After this wait it must have passed 0 but not -300, so
    // it neither stands still nor races away.
    EXPECT_LT(text->x(), 0);
    EXPECT_GT(text->x(), -300);
    // The notice came with position -1, which would show as rank 0 if it were counted up like a
    // real position.
    EXPECT_NE(textOf("mTextRank"), "0");
    // The operators' words show as they were sent, between marks that stand back, and start clear of the cap.
    const RichText shown = RichText::fromMarkup(text->displayText());
    // The notice contains markup characters on purpose. Parsing the displayed markup must give
    // them back as plain letters, so they had to be escaped when the ticker text was built.
    EXPECT_TRUE(shown.text.starts_with("+++ Back at noon <b>&</b> +++ ")) << shown.text;
    EXPECT_NE(shown.spans.front().style.color, shown.spans[1].style.color);
    EXPECT_GE(text->parent()->getAbsoluteX(), hud()->require("mTickerCap")->getAbsoluteWidth());
    // The band covers none of the controls that hang from the status bar: they stand below it.
    const Ref<FXElement> band = hud()->require("mTicker");
    const Ref<FXElement> hanging = hud()->require("mBelowStatusBar");
    // Counts the controls under mBelowStatusBar that the loop really compared, so that the test
    // cannot pass by finding none of them.
    int hangingControls = 0;
    for (const Ref<FXElement>& control : drive::shownElements()) {
        // Leaves out what is no control, the band's own contents, and controls that the band is
        // not drawn over and so cannot cover.
        if (!drive::isControl(*control) || band->isDescendant(control) || !drive::drawnAfter(*band, *control))
            continue;
        EXPECT_FALSE(drive::visibleArea(*control).intersects(band->getAbsoluteBounds())) << drive::describe(*control);
        hangingControls += hanging->isDescendant(control);
    }
    EXPECT_GT(hangingControls, 0);
    EXPECT_THAT(drive::lintInterface(), testing::IsEmpty());
    saveShot(GetParam() ? "hud-ticker-portrait" : "hud-ticker-landscape");
}

TEST_P(GameOverlayTest, TheSpinnerShowsForAsLongAsALoaderWaits) {
    // The spinner is attached to the active screen, so there has to be one before the request goes
    // out.
    hud()->addScreen(make<AnyFeature<0>>());
    const Ref<ScreenLoader> loader = make<ScreenLoader>();
    int answers = 0;
    loader->screenLoaderRequest("PlayerHighscore", "get", {0, 4}, ServerCallback::unowned([&] { ++answers; }));
    // Checked before any frame runs: the request itself must attach the spinner, not the wait for
    // its answer. Once the answer is in, the spinner has no parent.
    EXPECT_EQ(hud()->preloader()->parent(), hud()->activeScreen());
    driver.wait(100);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(hud()->preloader()->parent());
    loader->dispose();
}

TEST_P(GameOverlayTest, WatchingStepsThroughTheAssociationAndLeadsBack) {
    const std::string member = core()->corporationManager()->getMembers(false, false).front();
    hud()->watchOtherPlayer(member, false);
    inspect("hud-watching");
    // Read only after inspect() has waited, since the card of a watched player can arrive later
    // than the switch to that player.
    const std::string name = core()->vcardManager()->getVCard(member)->getUserName();
    EXPECT_EQ(textOf("mTextPlayerName"), name);
    EXPECT_EQ(core()->region2D()->currentVisibleUser(), member);
    EXPECT_FALSE(shows("mBtMoney") || shows("mBtCenter"));

    // Stepping on needs a second member in the association, with another name; both the visible
    // user and the name shown must change.
    tap("mBtNext");
    driver.wait(1500);
    EXPECT_NE(core()->region2D()->currentVisibleUser(), member);
    EXPECT_NE(textOf("mTextPlayerName"), name);
    tap("mBtWatchMap");

    tap("mBtLeave");
    driver.wait(1500);
    EXPECT_FALSE(hud()->isWoPMode());
    EXPECT_TRUE(shows("mBtMoney") && shows("mBtCenter"));
    EXPECT_EQ(core()->region2D()->currentVisibleUser(), core()->profileManager()->getUserID());
}

TEST_P(GameOverlayTest, LeavingAVisitClosesTheVisitedPlayersFleet) {
    hud()->watchOtherPlayer(core()->corporationManager()->getMembers(false, false).front(), false);
    tap("mBtWatchTrains");
    driver.wait(1500);
    // Stops here if the fleet never opened, as the check after leaving would then prove nothing.
    ASSERT_TRUE(hud()->activeScreen());

    tap("mBtLeave");
    driver.wait(1500);
    EXPECT_FALSE(hud()->activeScreen());
    // No expectation follows, because the dispatch is itself the check: a closed fleet screen that
    // still listened would be reached by this event.
    core()->dispatchEvent(CoreEvents::GLOBAL_TRAIN_UPDATE);
}

TEST_P(GameOverlayTest, AWatchedPlayerWithoutACardIsNotShownUnderThePreviousName) {
    const std::vector<std::string> members = core()->corporationManager()->getMembers(false, false);
    ASSERT_GE(members.size(), 2u);
    hud()->watchOtherPlayer(members[0], false);
    driver.wait(1000);
    const std::string previous = textOf("mTextPlayerName");
    // The empty name checked below only means something if a name stood there before.
    ASSERT_FALSE(previous.empty());

    // Drops the card so that the name is not at hand when the watching starts. The first check
    // runs without a wait and must find no name; the second comes after the card has had time to
    // arrive.
    core()->vcardManager()->invalidate(members[1]);
    hud()->watchOtherPlayer(members[1], false);
    EXPECT_EQ(textOf("mTextPlayerName"), "");
    driver.wait(1500);
    EXPECT_EQ(textOf("mTextPlayerName"), core()->vcardManager()->getVCard(members[1])->getUserName());
}

TEST_P(GameOverlayTest, TheBarsFollowAChangeOfLanguage) {
    const int money = core()->profileManager()->getMoney();
    // From 1000 on the digits are grouped, so the English and German texts differ, as in 1,500 and
    // 1.500. A smaller sum would read the same in both.
    ASSERT_GE(money, 1000);
    const std::string english = textOf("mTextMoney");
    hud()->addScreen(make<AnyFeature<0>>());
    driver.wait(300);
    core()->gameManager()->changeLanguage("de-DE");
    driver.wait(300);
    EXPECT_FALSE(hud()->activeScreen()) << "what was open is in the old language";
    EXPECT_TRUE(hud()->require("mTextEra")->text().starts_with("Epoche 5"));
    EXPECT_EQ(hud()->require("mChatSmall.mTextChannel")->text(), "Alle Kanäle") << "the chat's channel too";
    // The figures take the new language's number format at once, not with the next answer.
    EXPECT_EQ(textOf("mTextMoney"), Locale::number(money));
    EXPECT_NE(textOf("mTextMoney"), english);
}

// Bool() gives false and true, so the suite covers landscape too, in spite of its prefix.
INSTANTIATE_TEST_SUITE_P(Portrait, GameOverlayTest, testing::Bool());

} // namespace
