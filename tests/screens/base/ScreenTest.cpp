/*
 * Puts screens, popups, tabs, menus and input controls on a portrait test display and drives them
 * with taps, drags, keys and typed text. Most tests show a screen, let some time pass so that it
 * loads and slides in, act on it, and then check clicks, events, texts or validity. Server calls
 * are intercepted by local objects, so a test decides when an answer comes, if at all. Such an
 * interceptor is registered globally by pointer and has to be taken out again before it goes out
 * of scope.
 */
#include "base/Log.h"
#include "drive/InterfacePlayer.h"
#include "drive/Lint.h"
#include "platform/window/Stage.h"
#include "screens/base/AbstractTab.h"
#include "screens/base/Popup.h"
#include "screens/base/TabGroup.h"
#include "screens/controls/FilterScreen.h"
#include "screens/controls/SearchPopup.h"
#include "screens/controls/ValueControl.h"
#include "support/system/TestTexts.h"
#include "support/system/UiTest.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXTextInput.h"
#include "system/UI/fxUI/Layer2DUI.h"
#include "system/network/Request.h"
#include "utils/Utils.h"
#include "utils/timer/CountDown.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// A screen with a layout given by the test, which records the names of the clicked buttons and
// otherwise behaves as its base class does.
class PlainScreen final : public Screen {
public:
    explicit PlainScreen(const std::string& file) { loadXML(file); }

    void onButtonClick(FXButton& button) override {
        // The name is recorded before the callback runs, as the callback may dispose of the button
        // or its row. The base class comes last, so its own handling of a button such as mBtClose
        // still takes place.
        clicks.push_back(button.name());
        if (onClick)
            onClick(button);
        Screen::onButtonClick(button);
    }

    std::vector<std::string> clicks;
    std::function<void(FXButton&)> onClick;
};

/// Holds back the answer of the last call, for the test to give when it likes.
struct AnswerLater final : IServerCaller {
    // Only the success callback is kept, and each further call replaces it. No request object
    // exists, so the caller gets null.
    Ref<Request> serverCall(std::string_view, std::string_view, const ValueList&, const ServerCallback& cbSuccess,
                            const ServerCallback&, const Value&, bool) override {
        answer = cbSuccess;
        return nullptr;
    }
    ServerCallback answer;
};

/// Screens on a portrait display, with the game's own layouts and texts.
class Screens : public UiTest {
protected:
    // The display size, the portrait mode and the dynamic display are set before a test builds its
    // first screen, so that layouts are laid out for a phone held upright from the start.
    Screens() : UiTest(640, 960) {
        useGameTexts();
        Utils::setPortraitMode(true);
        Layer2DUI::getInstance()->enableDynamicDisplay(true);
    }

    // The wait covers loading and sliding in. A test that needs a screen while it still loads adds
    // it to the root itself.
    template <class T> Ref<T> show(const Ref<T>& screen) {
        root()->addChild(screen);
        waitMs(400);
        return screen;
    }

    Ref<PlainScreen> showPlain(const std::string& elements, const std::string& attributes = "") {
        return show(make<PlainScreen>(writeLayout(elements, "", attributes)));
    }

    // The player first brings the element that the query names within reach and then taps at the
    // point it returns. The short wait lets the effects of the tap arrive.
    void play(std::string_view query) {
        mPlayer.tapAt(mPlayer.reach(query), 1);
        waitMs(50);
    }

    // Waiting for rest comes first, since elements still in motion could be reported as
    // overlapping or cut off. No reports at all are expected before the picture is saved.
    void inspect(const std::string& shot) {
        mPlayer.waitForRest();
        EXPECT_EQ(drive::lintInterface(), Reports());
        drawFrame();
        saveShot(shot);
    }

    const std::string CLOSE_BUTTON = R"(<button name="mBtClose" width="80" height="80"/>)";
    // The player passes time only through this function, so its waiting advances the test's own
    // frames.
    drive::InterfacePlayer mPlayer{[this] { runFrames(1); }};
};

} // namespace

TEST_F(Screens, TheMapComesBackOnlyWhenNoFullScreenIsLeft) {
    bool showsMap = true;
    Screen::setMapSwitch(Callback<bool>::unowned([&](bool show) { showsMap = show; }));
    const auto lower = showPlain(CLOSE_BUTTON);
    const auto upper = showPlain(CLOSE_BUTTON, "fadein='true'");
    EXPECT_FALSE(showsMap);

    // Back goes to the upper screen, which fades and so stays valid for a while. The lower one
    // still fills the display, and the map stays off.
    pressBack();
    EXPECT_TRUE(upper->isValid()) << "it is still sliding out";
    EXPECT_FALSE(showsMap);
    // The second press comes while the upper screen is still sliding out and must reach the lower
    // one. That one has no fade and is gone at once, and a screen that is merely on its way out
    // does not hold the map back.
    pressBack();
    EXPECT_FALSE(lower->isValid());
    EXPECT_TRUE(showsMap);
    waitMs(320);
    EXPECT_FALSE(upper->isValid());
}

TEST_F(Screens, AScreenClosedWhileItLoadsNeverCompletes) {
    const auto screen = make<PlainScreen>(writeLayout(CLOSE_BUTTON));
    const auto events = listen(screen, {FXScreen::SCREEN_LOADED});
    screen->setProperty(FXScreen::PROPERTY_FADE_IN, true);
    root()->addChild(screen);
    // Disposing follows directly on adding, before a frame could finish loading. The wait
    // afterwards is long enough for a late completion to show up in the events.
    screen->dispose();
    waitMs(800);
    EXPECT_TRUE(events->empty());
    EXPECT_FALSE(screen->isValid());
}

TEST_F(Screens, APopupAnswersAnOwnerThatNobodyElseHolds) {
    bool answered = false;
    // The owner is a temporary that nothing but the callback refers to. If the popup did not keep
    // it alive, the answer would find its owner gone and be dropped.
    Popup::ask("Sure?", {make<RootObject>(), [&] { answered = true; }});
    waitMs(400);
    play("mBtConfirm");
    EXPECT_TRUE(answered);
}

TEST_F(Screens, APopupShowsAWrittenMessageThatBeginsWithANameLikeAnIdAsItStands) {
    useTexts({{"IDS_OK", "OK"}});
    // The text starts like a text ID but is a sentence, so it must be neither looked up nor logged
    // as missing. The plain ID further down is still translated.
    Popup::confirm("IDS_Bob as your sitter?", Callback<>::unowned([] {}));
    waitMs(400);
    EXPECT_EQ(element<FXText>("mImgPanel.mText")->displayText(), "IDS_Bob as your sitter?");
    Popup::showPopup("IDS_OK");
    waitMs(100);
    EXPECT_EQ(element<FXText>("mImgPanel.mText")->displayText(), "OK");
    EXPECT_TRUE(Log::takeErrors().empty());
}

TEST_F(Screens, ADragDropsItsClickAndASubScreenStandsIn) {
    const auto screen = showPlain(R"(<button name="mBtWide" width="600" height="100"/>)");
    // The first drag covers 30 units and still counts as a click; the second covers 31 and does
    // not. That is why a single click is recorded.
    drag({50, 50}, {80, 50});
    drag({50, 50}, {81, 50});
    EXPECT_THAT(screen->clicks, ElementsAre("mBtWide"));

    // The sub-screen takes the place of its parent, which is hidden but not closed and comes back
    // when the sub-screen closes.
    screen->addSubScreen(make<PlainScreen>(writeLayout(CLOSE_BUTTON)), root(), false);
    waitMs(100);
    EXPECT_FALSE(screen->visible());
    tap("mBtClose");
    EXPECT_TRUE(screen->visible());
}

TEST_F(Screens, AButtonThatItsClickTakesAwayLeavesNoSwipeBehind) {
    // As a paged list takes its navigation row away when one of its buttons is tapped.
    const auto screen = showPlain(CLOSE_BUTTON + R"(<element name="mRows" y="100" width="600" height="400"/>
        <element name="mRow" y="500" width="600" height="100"><button name="mBtNext" x="300" width="200"/></element>)",
                                  "swipeClose='true'");
    // The row with the clicked button is disposed of in the middle of the click, so the button is
    // no longer there when the click has been dealt with.
    screen->onClick = [](FXButton& button) {
        const Ref<FXElement> row = button.parent();
        row->removeFromParent();
        row->dispose();
    };
    tap("mRow.mBtNext");
    move({300, 300});
    // The pointer travels 250 units to the left with nothing pressed. Had the press on the lost
    // button left a swipe begun, this would drag the screen aside or close it.
    move({50, 310});
    EXPECT_THAT(screen->clicks, ElementsAre("mBtNext"));
    EXPECT_TRUE(screen->isValid());
    EXPECT_EQ(screen->x(), 0) << "the next move of the pointer drags nothing";
}

TEST_F(Screens, ATabLeftWhileItLoadsStaysHidden) {
    const auto screen = showPlain(R"(<button name="mBtA"/><button name="mBtB"/><group name="mMarkerTab"/>)");
    const auto tabs = screen->registerChild(make<TabGroup>());
    for (const char* button : {"mBtA", "mBtB"})
        tabs->addTab(make<AbstractTab>(screen, writeLayout("")), element<FXButton>(button));
    tabs->selectTab(0);
    // The second tab is chosen before the first has loaded. The first still finishes loading, but
    // must not show itself when it does.
    tabs->selectTab(1);
    waitMs(100);
    EXPECT_TRUE(tabs->getTabByID(0)->screenLoaded());
    EXPECT_FALSE(tabs->getTabByID(0)->visible());
    EXPECT_TRUE(tabs->getCurrentTab()->visible());
}

TEST_F(Screens, ASecondMessageKeepsTheFirstOnesAnswerWhichMayOpenTheNext) {
    Reports answers;
    const auto first = Callback<>::unowned([&] {
        answers.push_back("first");
        Popup::showPopup("IDS_OK", {.screenFile = "Missing.xml"}); // NOCHECK
    });
    // The second message takes over the open popup and its text, yet the first one's callback
    // stays in force, so confirming gives only the answer "first". That callback opens a further
    // popup, whose layout file does not exist.
    Popup::showPopup("One", {.okCB = first, .screenFile = Popup::CONFIRMATION});
    Popup::showPopup("Two", {.okCB = Callback<>::unowned([&] { answers.push_back("second"); })});
    waitMs(100);
    EXPECT_EQ(element("mImgPanel.mText")->text(), "Two");
    play("mBtConfirm");
    EXPECT_THAT(answers, ElementsAre("first"));

    waitMs(100);
    // The missing layout must be logged. Taking the errors also clears them.
    EXPECT_FALSE(Log::takeErrors().empty());
    EXPECT_FALSE(Popup::current()) << "a popup without a layout must not block the next";
}

TEST_F(Screens, ACountDownWritesWholeSecondsAndNeverWraps) {
    const auto text = make<FXText>();
    const auto running = make<CountDown>(90, text);
    const auto overdue = make<CountDown>(-5);
    const auto events = listen(overdue, {CountDown::FINISHED_EVENT});
    // 90 seconds are written as one minute and thirty. After a quarter of a second 89.75 remain,
    // and the fraction is dropped, which gives 29.
    EXPECT_EQ(text->text(), "00:01:30");
    waitMs(250);
    EXPECT_EQ(text->text(), "00:01:29");
    // A countdown that starts at -5 reports its end exactly once instead of counting on below
    // zero.
    EXPECT_EQ(events->size(), 1u);
    running->dispose();
}

TEST_F(Screens, AStepperRepeatsWithinItsBoundsAndWaitsForTypingToEnd) {
    const auto screen = show(make<PlainScreen>("shared/GalleryInputsMOB.xml"));
    const Ref<FXElement> group = screen->createElement("tUISliderStepper");
    screen->addChild(group);
    const auto stepper =
        screen->registerChild(make<ValueControl>(group, 0, 12000, 5000, 0, ValueControl::TYPE_CURRENCY));
    waitMs(50);
    const auto centre = [&](const char* name) { return group->require(name)->getAbsoluteBounds().center(); };

    press(centre("mBtPlus"));
    waitMs(500);
    // Half a second into the press the value is 5000, so the repetition has not yet set in; by the
    // end of the second half it has reached 10000. A further 5000 would pass the upper bound of
    // 12000, and the button is disabled.
    EXPECT_EQ(stepper->getValue(), 5000);
    waitMs(500);
    release(centre("mBtPlus"));
    EXPECT_EQ(stepper->getValue(), 10000);
    EXPECT_FALSE(group->require("mBtPlus")->enabled());

    tap(centre("mValue"));
    Stage::getInstance()->typeText("x7");
    // While the field is being typed in, its value does not count as valid. The tap at an empty
    // place ends the typing, and only then is the number brought within the bounds, here to 12000.
    EXPECT_FALSE(stepper->isValid());
    tap({320, 900});
    EXPECT_TRUE(stepper->isValid());
    EXPECT_EQ(stepper->getValue(), 12000);
}

TEST_F(Screens, AMenuOpensItsSubmenuGoesBackAndReportsOneChoice) {
    const auto item = [](const char* label) { return Value::record({{"label", label}}); };
    const auto menu = make<FilterScreen>();
    menu->setItems({item("By name").set("children", Value::list({item("Rising"), item("Falling")})),
                    item("By speed").set("extraIcon", "Icons/IcoSpeed-64").set("id", 7),
                    item("Closed").set("disableItem", true),
                    item("IDS_PLAYER_WITH_ODD_NAME").set("isName", true)}); // NOCHECK
    menu->setDefaultItem(0, 1);
    Reports chosen;
    for (const char* type : {FilterScreen::ITEM_IS_CHOSEN, FilterScreen::SUBMENU_IS_OPEN})
        menu->addEventListener(type, Listener::unowned([&](Event& event) {
                                   // Type and ID are joined into one string. The item with the
                                   // submenu has no ID, so its event leaves the bare type.
                                   chosen.push_back(event.type() + event.getParam()["id"].toString());
                               }));
    show(menu);
    inspect("filter-menu");
    const auto rowCentre = [](int row) {
        return element<FXListBox>("mLbResults")->getRow(row)->getAbsoluteBounds().center();
    };

    tap(rowCentre(0));
    EXPECT_EQ(element<FXListBox>("mLbResults")->getNumRows(), 2);
    // Inside a submenu the close button leads back to the main list, so the rows tapped next are
    // those of the first level again.
    play("mBtClose");
    // The drag ends on the row but must not choose it; the tap after it gives the one choice with
    // ID 7.
    drag(rowCentre(1) - Point{60, 0}, rowCentre(1));
    tap(rowCentre(1));
    EXPECT_THAT(chosen, ElementsAre("submenuIsOpen", "itemIsChosen7"));
}

TEST_F(Screens, ASearchLeavesOutLockedIdsAndJumpsToATypedRank) {
    AnswerLater server;
    RootObject::setServerCallIntercepter(&server);
    int page = -1;
    const auto search =
        show(make<SearchPopup>(SearchOptions{.serverInterface = "Account",
                                             .changeCB = Callback<int>::unowned([&](int chosen) { page = chosen; }),
                                             .lockedIDs = {"me"}}));
    EXPECT_EQ(element<FXTextInput>("mInputSearch")->getFXText()->displayText(), "Name of a player");
    EXPECT_TRUE(element<FXElement>("mTextHint")->visible());
    play("mInputSearch");
    Stage::getInstance()->typeText("12");
    const auto player = [](const char* id, const char* name) { return Value::record({{"ID", id}, {"name", name}}); };
    // Typing has already made the call by now, which is what fills in the answer. Both players
    // match, but "me" is locked and left out.
    server.answer(DataObject(Value::list({player("me", "Me 12"), player("other", "Platform 12")})));
    inspect("search");
    RootObject::setServerCallIntercepter(nullptr);

    // One row is for the player that remains, the other for the jump to rank 12.
    EXPECT_EQ(element<FXListBox>("mLbResults")->getNumRows(), 2);
    EXPECT_FALSE(element<FXElement>("mTextHint")->visible()) << "no hint to type more over the results";
    play("mTextResult");
    // Choosing the rank hands a page number to the callback, not the rank itself: 12 leads to page
    // 2.
    EXPECT_EQ(page, 2);
    EXPECT_TRUE(search->isClosing());

    // A rank beyond any ranking leads to a page whose positions, and those of the pages after it, count in ints.
    RootObject::setServerCallIntercepter(&server);
    show(make<SearchPopup>(SearchOptions{.serverInterface = "Account",
                                         .changeCB = Callback<int>::unowned([&](int chosen) { page = chosen; })}));
    play("mInputSearch");
    Stage::getInstance()->typeText("99999999999");
    server.answer(DataObject(Value::list()));
    RootObject::setServerCallIntercepter(nullptr);
    play("mTextResult");
    // The typed number does not fit into an int. The page must still lie far down, not be negative
    // or small from an overflow.
    EXPECT_GT(page, 1000);
    // The sum is formed in 64 bits so that the check cannot overflow itself. The ten pages added
    // leave room for paging on from there.
    EXPECT_LT((std::int64_t{page} + 10) * SearchPopup::PAGE_RANGE, std::numeric_limits<int>::max());
}

TEST_F(Screens, ASearchThatFindsNobodySaysSoUntilTheTextIsTooShort) {
    AnswerLater server;
    RootObject::setServerCallIntercepter(&server);
    show(make<SearchPopup>(SearchOptions{.serverInterface = "Account", .lockedIDs = {"me"}}));
    const auto hint = [] { return element<FXText>("mTextHint")->displayText(); };
    play("mInputSearch");
    // Three letters are just enough for a search, so the call is made and the empty answer can be
    // given.
    Stage::getInstance()->typeText("Xyz");
    server.answer(DataObject(Value::list()));
    waitMs(50);
    EXPECT_EQ(hint(), "No players found.");

    // Only the player's own name matches: it is left out, so nobody is found either.
    Stage::getInstance()->typeText("w");
    server.answer(DataObject(Value::list({Value::record({{"ID", "me"}, {"name", "Xyzw"}})})));
    waitMs(50);
    EXPECT_EQ(hint(), "No players found.");
    RootObject::setServerCallIntercepter(nullptr);

    // Two letters are too few, so the hint has to change from the result of the last search to the
    // request for more text.
    element<FXTextInput>("mInputSearch")->setText("Xy");
    waitMs(50);
    EXPECT_EQ(hint(), "Type at least three letters.");
    EXPECT_TRUE(element<FXElement>("mTextHint")->visible());
}

TEST_F(Screens, ASearchClosedWhileTypingHearsNoMoreOfIt) {
    // This server never answers, so the search is still waiting when the popup is closed.
    struct Server final : IServerCaller {
        Ref<Request> serverCall(std::string_view, std::string_view, const ValueList&, const ServerCallback&,
                                const ServerCallback&, const Value&, bool) override {
            return nullptr;
        }
    } server;
    RootObject::setServerCallIntercepter(&server);
    const auto search = show(make<SearchPopup>(SearchOptions{.serverInterface = "Account"}));
    play("mInputSearch");
    Stage::getInstance()->typeText("12");
    // The text field has the keyboard at this point, and Back must close the popup all the same.
    Stage::getInstance()->pressKey(KeyCode::BACK);
    Stage::getInstance()->releaseKey(KeyCode::BACK);
    waitMs(50);
    EXPECT_TRUE(search->isClosing());

    // The field keeps the keyboard while the popup slides out.
    Stage::getInstance()->typeText("3");
    waitMs(50);
    // The interceptor stays in place until the late typing has been dealt with, so that a call
    // made by it would still end here.
    RootObject::setServerCallIntercepter(nullptr);
}
