/*
 * Loads the game's screen templates in landscape and in portrait, works them with simulated taps,
 * drags, wheel steps and typing, and checks the state that the controls end up in. `openPage`
 * returns once the close button of the page is there, `play` taps an element found by a query, and
 * `inspect` lints the interface and saves a picture of it. The player waits by running the
 * fixture's frames one at a time. The popup and help tests skip `openPage` and put their own
 * elements on the stage.
 */
#include "drive/InterfacePlayer.h"
#include "drive/Lint.h"
#include "screens/base/Help.h"
#include "screens/base/Popup.h"
#include "support/system/TestTexts.h"
#include "support/system/UiTest.h"
#include "system/UI/fxUI/FXCheckBox.h"
#include "system/UI/fxUI/FXComboBox.h"
#include "system/UI/fxUI/FXErasableImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXPopover.h"
#include "system/UI/fxUI/FXScrollArea.h"
#include "system/UI/fxUI/FXScrollbar.h"
#include "system/UI/fxUI/FXSwitch.h"
#include "system/UI/fxUI/FXValueControl.h"
#include "system/UI/fxUI/Layer2DUI.h"
#include "utils/Utils.h"

#include <fmt/core.h>

namespace {

/// The game's own templates under real input; the parameter is whether the display is in portrait.
class GalleryTest : public UiTest, public testing::WithParamInterface<bool> {
protected:
    GalleryTest() : UiTest(GetParam() ? 640 : 1280, 960) {
        useGameTexts();
        // Set in landscape too, as the setting is global and would otherwise carry over from a
        // test in portrait.
        Utils::setPortraitMode(GetParam());
        Layer2DUI::getInstance()->enableDynamicDisplay(true);
    }

    Ref<RecordingScreen> openPage(const std::string& page) {
        const auto screen = make<RecordingScreen>();
        // The page `Buttons` is `shared/GalleryButtons.xml` in landscape and
        // `shared/GalleryButtonsMOB.xml` in portrait.
        screen->loadXML("shared/Gallery" + page + (GetParam() ? "MOB.xml" : ".xml"));
        root()->addChild(screen);
        mPlayer.waitFor("mBtClose");
        return screen;
    }

    void play(std::string_view query, int framesHeld = 1) { mPlayer.tapAt(mPlayer.reach(query), framesHeld); }

    void inspect(const std::string& shot) {
        // Waits first, so that neither the lint nor the picture catches elements on their way.
        mPlayer.waitForRest();
        // Compared with an empty list, and not merely tested for being empty, so that a failure
        // prints what the lint found.
        EXPECT_EQ(drive::lintInterface(), Reports());
        drawFrame();
        // The orientation is part of the name, as both runs of a test would otherwise save to the
        // same one.
        saveShot("gallery-" + shot + (GetParam() ? "-portrait" : "-landscape"));
    }

    drive::InterfacePlayer mPlayer{[this] { runFrames(1); }};
};

TEST_P(GalleryTest, Buttons) {
    const auto screen = openPage("Buttons");
    for (const Ref<FXElement>& shown : drive::shownElements())
        if (shown->hasName("mBtHeld"))
            shown->setState("pressing");
    inspect("buttons");
    play("mBtLast");
    play("mBtDefault");
    // Held for 40 frames and not for one, which makes it a long press: it is reported as `long`
    // and not as a click.
    play("mBtGold", 40);
    play("mBtOff");
    // `mBtOff` was tapped as well, and its absence here shows that it reports nothing.
    EXPECT_EQ(screen->takeReports(), Reports({"click mBtLast", "click mBtDefault", "long mBtGold"}));

    const Point title = centerOf("mTextTitle");
    // A swipe of 100 to the left, begun on the title, closes the page.
    drag(title, title - Point{100, 0}, 5);
    EXPECT_FALSE(screen->isValid());
}

TEST_P(GalleryTest, Inputs) {
    const auto screen = openPage("Inputs");
    const auto stepper = make<FXValueControl>(element("mStepper"));
    screen->addChild(stepper);
    const auto goods = element<FXComboBox>("mCbGoods");
    for (const char* good : {"Coal", "Grain", "Wood"}) {
        const Ref<FXElement> item = screen->createElement("tUIComboBoxItem");
        item->require("mLabel")->setText(good);
        item->setData(Value::record({{"text", good}}));
        goods->addItem(item);
    }
    element("mPbLoad")->setProgress(64);
    element("mPcLoad")->setProgress(64);

    // The input field comes last, so that it has the focus when the text is typed below.
    for (const char* control : {"mChkSound", "mRbPeople", "mSwSmoke", "mBtPlus", "mInpName"})
        play(control);
    Stage::getInstance()->typeText("Night Mail");
    inspect("inputs");
    play("mCbGoods");
    inspect("drop-down");
    // The query counts from one, so this is the second of the three goods, Grain.
    play("tUIComboBoxItem#2");
    EXPECT_TRUE(element<FXCheckBox>("mChkSound")->isPressed());
    EXPECT_TRUE(element<FXSwitch>("mSwSmoke")->getSwitchState());
    EXPECT_EQ(stepper->getValue(), 2);
    EXPECT_EQ(element("mInpName")->text(), "Night Mail");
    EXPECT_EQ(goods->getSelectedItemText(), "Grain");
    pressBack();
    EXPECT_FALSE(screen->isValid());
}

TEST_P(GalleryTest, List) {
    const auto screen = openPage("List");
    element("mBtTabEngines")->setState("selected");
    const auto list = element<FXListBox>("mLbEngines");
    list->setAllowSelection(true);
    // Forty rows are more than the list can show at once, which the wheel and the drag below need.
    for (int number = 1; number <= 40; ++number) {
        const Ref<FXElement> row = screen->createElement("tContainerEngine");
        row->require("mTextName")->setText("Engine " + std::to_string(number));
        list->addRow(row);
    }
    play("tContainerEngine#2");
    // The list counts from zero where the query counts from one: row `#2` has index 1.
    EXPECT_EQ(list->getSelectedRowIdx(), 1);
    inspect("list");

    const Point middle = centerOf("mLbEngines");
    wheel(middle, -1);
    // The position goes below zero as the list moves towards its end, so further down means a
    // smaller number.
    const double afterWheel = list->getScrollY();
    EXPECT_LT(afterWheel, 0);
    // Leaves time for whatever the wheel set off to end before the drag begins.
    waitMs(1000);
    drag(middle, middle - Point{0, 100}, 5);
    const double afterDrag = list->getScrollY();
    EXPECT_LT(afterDrag, afterWheel);
    waitMs(200);
    EXPECT_LT(list->getScrollY(), afterDrag) << "the fling carries on";
    // The drag began on a row, but does not count as a tap on it: the selection is still the row
    // tapped at first.
    EXPECT_EQ(list->getSelectedRowIdx(), 1);

    Stage::getInstance()->resize(800, 600);
    inspect("resized");
    // 600 is the new height of the stage, so the list has followed the bottom edge.
    EXPECT_EQ(list->getAbsoluteBounds().bottom(), 600);
}

TEST_P(GalleryTest, Marks) {
    openPage("Marks");
    element("mBtTabCity")->setState("selected");
    play("mRbWeek");
    play("mRbGood04");
    // Apart from the taps having to find their elements, the lint in here is what this test
    // checks, once on each side of `mBtNext`.
    inspect("marks");
    play("mBtNext");
    inspect("marks-end");
}

TEST_P(GalleryTest, Scrolling) {
    const auto screen = openPage("Scrolling");
    const auto list = element<FXListBox>("mLbGoods");
    for (int good = 1; good <= 16; ++good) {
        const Ref<FXElement> column = screen->createElement("tContainerGood");
        // The number is padded to two digits, so good 4 is `Goods/64/Good04`.
        column->require("mIcon")->setImage(fmt::format("Goods/64/Good{:02}", good));
        list->add(column);
    }
    element<FXScrollArea>("mAreaGoods")->updateScrolling();
    element("mSliderOff")->setEnable(false);
    const auto dragBy = [this](Point from, Point way) { drag(from, from + way); };

    dragBy(centerOf("mLbGoods"), {-100, 0});
    wheel(centerOf("mLbGoods"), -1);
    // The drag makes up 100 of this and the single wheel step the other 30; on this list the wheel
    // moves sideways.
    EXPECT_EQ(list->getScrollX(), -130);

    dragBy(centerOf("mAreaGoods"), {-60, -40});
    EXPECT_EQ(element("mScrollableChildren")->x(), -60);
    EXPECT_EQ(element("mScrollableChildren")->y(), -40);

    drag(centerOf("mSlider.mControl"), centerOf("mSlider"));
    EXPECT_NEAR(element<FXScrollbar>("mSlider")->getScrollProgress(), 0.5, 0.01);
    // At either end half of the thumb overhangs the bar, and that half takes the press too.
    const auto slider = element<FXScrollbar>("mSlider");
    for (const double end : {0.0, 1.0}) {
        slider->setScrollProgress(end);
        // A frame is run before the bounds are read, so that the thumb has taken its new place.
        runFrames(1);
        const Rect thumb = slider->control()->getAbsoluteBounds();
        // A quarter of the thumb in from its outer edge, within the overhanging half. For a thumb
        // 40 wide whose left edge is at 100, that is 110 at the start of the bar and 130 at its
        // end.
        const Point outerQuarter{end == 0 ? thumb.x + thumb.width / 4 : thumb.right() - thumb.width / 4,
                                 thumb.center().y};
        drag(outerQuarter, centerOf("mSlider"));
        EXPECT_NEAR(slider->getScrollProgress(), 0.5, 0.05) << "from the end at " << end;
    }

    const auto ticket = element<FXErasableImage>("mImgTicket");
    // Listens before the first stroke, so that an event sent too early would be seen by the check
    // after the short one.
    const auto erased = listen(ticket, {FXErasableImage::IMAGE_IS_ERASED});
    ticket->setNumTouchesNeeded(5);
    // It counts the way rubbed over its middle: a short stroke leaves it, a few strokes to and fro uncover it.
    dragBy(centerOf("mImgTicket") - Point{16, 4}, {32, 8});
    EXPECT_TRUE(erased->empty());
    // Each stroke is centred on the image: 100 runs from 50 left of the middle to 50 right of it,
    // and -100 runs back. Together they rub 300, against about 33 for the short stroke.
    for (const double way : {100.0, -100.0, 100.0})
        dragBy(centerOf("mImgTicket") - Point{way / 2, 0}, {way, 0});
    EXPECT_FALSE(erased->empty());

    const Ref<Texture> firstFrame = element("mSpinner")->getTexture();
    waitMs(200);
    // Another texture after 200 ms shows that the spinner is running.
    EXPECT_TRUE(element("mSpinner")->getTexture() != firstFrame);
    inspect("scrolling");
}

TEST_P(GalleryTest, Menu) {
    openPage("Menu");
    element("mSwOff")->setEnable(false);
    const auto labelled = [](const char* label) { return Value::record({{"label", label}}); };
    const Value goods = Value::list({labelled("Coal").set("extraIcon", "Goods/64/Good01"), labelled("Grain"),
                                     labelled("Wood"), labelled("Cattle"), labelled("Iron"), labelled("Cotton")});
    const auto menu = element<FXPopover>("mMenu");
    // Fewer than the six goods, so the submenu has to scroll, while the three entries of the top
    // level fit.
    menu->setMaxItems(4);
    menu->setItems(Value::list({labelled("Goods").set("children", goods), labelled("Cities"), labelled("Trains")}));
    menu->setDefaultItem(7);
    const auto reports = listen(menu, {FXPopover::SUBMENU_IS_OPEN, FXPopover::ITEM_IS_CHOSEN});
    inspect("menu");

    // Into the submenu, back out, in again, and then a choice. Going back sends no report of its
    // own, so four taps leave three reports.
    for (const char* control : {"tUIComboboxRowTop", "mBtBack", "tUIComboboxRowTop", "tUIComboboxRowCenter"})
        play(control);
    EXPECT_EQ(*reports, Reports({"submenuIsOpen", "submenuIsOpen", "itemIsChosen"}));
    inspect("submenu");

    drag(centerOf("mMenu"), centerOf("mMenu") - Point{0, 40});
    EXPECT_NEAR(element("Goods")->y(), -120, 3);
    inspect("submenu-scrolled");
    // A tap outside the menu closes it.
    play("mTextTitle");
    EXPECT_FALSE(menu->isValid());
}

TEST_P(GalleryTest, PopupsGrowWithTheirMessage) {
    const char* longMessage = "Selling this engine also ends its schedule. Its waggons go back to the depot, and any "
                              "upgrades are lost. You will get $24,000 for it. Do you want to sell it?";
    // The messages range from an empty one to four sentences, with a text ID among them. The
    // layout is a `std::string`, as it is joined and compared below, where a plain pointer would
    // not do.
    const std::pair<std::string, const char*> popups[] = {{"ErrorMessage", "IDS_ERROR_CODE_16"},
                                                          {"Confirmation", longMessage},
                                                          {"StationLotteryCoins", "Redeem your coins now?"},
                                                          {"WarningPlusAccount", ""}};
    for (const auto& [layout, message] : popups) {
        Popup::showPopup(message, {.screenFile = layout + ".xml", .showRedButton = layout == "Confirmation"});
        mPlayer.waitFor("mBtConfirm");
        inspect(layout);
        play("mBtConfirm");
        // The popup has to be gone before the next round, which waits for a button of the same
        // name.
        EXPECT_FALSE(Popup::current());
    }
}

TEST_P(GalleryTest, HelpFitsItsText) {
    // One short paragraph, then four that still fit without scrolling.
    std::vector<double> heights;
    for (const char* textId : {"IDS_HELP_COMPETITIONSCITYDIALOG_MOB", "IDS_HELP_TRAINBUY_MOB"}) {
        const auto help = make<Help>(textId);
        root()->addChild(help);
        mPlayer.waitFor("Help.mBtClose");
        mPlayer.waitForRest();
        const auto list = help->require<FXListBox>("mLbOptions");
        // With the last row in view, the text needs no scrolling.
        EXPECT_TRUE(list->isElementVisible(list->getNumRows() - 1)) << textId;
        heights.push_back(help->require("mImgPanel")->height());
        // The number of rows tells the two pictures apart; texts with equally many rows would
        // share a name.
        inspect(fmt::format("help-{}", list->getNumRows()));
        play("Help.mBtClose");
    }
    // Pushed in the order of the loop, so the first height belongs to the single paragraph.
    EXPECT_LT(heights[0], heights[1]);
    EXPECT_LE(heights[1], 720);
}

TEST_P(GalleryTest, HelpOverADialogDimsItFurtherThanOverAPanel) {
    // A dialog holds a dim of its own beside the help; a side panel does not.
    std::vector<double> dims;
    for (const bool overDialog : {false, true}) {
        const auto host = make<FXElement>();
        // The host is as large as the root, so that the help inside it has the whole stage to
        // fill.
        host->setWidth(root()->width());
        host->setHeight(root()->height());
        root()->addChild(host);
        if (overDialog) {
            const auto dim = make<FXElement>();
            // This sibling of the help is all that differs between the two rounds.
            dim->setName("mImgDim");
            host->addChild(dim);
        }
        const auto help = make<Help>("IDS_HELP_COMPETITIONSCITYDIALOG_MOB");
        host->addChild(help);
        mPlayer.waitFor("Help.mBtClose");
        mPlayer.waitForRest();
        // Looked up from the help, so this is its own dim and not the one of the same name in the
        // host.
        dims.push_back(help->require("mImgDim")->alpha());
        play("Help.mBtClose");
        root()->removeChild(host);
    }
    // The first entry is the round without a dialog, as the loop begins with false.
    EXPECT_LT(dims[0], 0.8);
    EXPECT_DOUBLE_EQ(dims[1], 0.8);
}

// `Bool()` gives false and true, so each test above runs once in landscape and once in portrait.
INSTANTIATE_TEST_SUITE_P(Orientations, GalleryTest, testing::Bool());

} // namespace
