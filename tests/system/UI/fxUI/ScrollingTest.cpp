/*
 * Drives lists, containers, scroll areas, combo boxes, popovers and steppers with simulated
 * pointer input and checks where their content ends up. Screens are built from markup over a
 * shared set of templates, and most checks follow a short wait that lets a layout pass run.
 * Expected numbers come from the template sizes: a window of 200 and rows of 40, so five rows fit
 * exactly. A large part concerns culling, where items outside a window are not drawn yet must
 * return with the right alpha and be measured again after changes.
 */
#include "platform/display/DisplayContainer.h"
#include "support/system/TestTexts.h"
#include "support/system/UiTest.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXComboBox.h"
#include "system/UI/fxUI/FXContainer.h"
#include "system/UI/fxUI/FXPopover.h"
#include "system/UI/fxUI/FXScrollArea.h"
#include "system/UI/fxUI/FXScrollbar.h"
#include "system/UI/fxUI/FXValueControl.h"

#include <functional>
#include <gmock/gmock.h>

namespace {

// Taps in the tests rely on these sizes: the bar covers x 280 to 300 of a list, and the button in
// a row covers x 200 to 260, so x 50 hits the bare row.
const std::string SCROLLING_TEMPLATES = R"(
    <scrollbar name="tBar" width="20" height="100%" halign="right" clickableChildren="false">
      <element name="mControl" width="20" height="50"/>
    </scrollbar>
    <listbox name="tList" width="300" height="200">
      <element name="mContent" width="100%" height="100%">
        <element name="mContentRows" width="100%" height="100%"/>
      </element>
      <scrollbar name="mVScrollbar" template="tBar"/>
    </listbox>
    <element name="tRow" width="280" height="40">
      <element name="mContainerComboBox" width="280" height="40"/>
      <button name="mBtInRow" x="200" width="60" height="40"/>
    </element>
    <radiobutton name="tUIComboboxRowTop" width="300" height="40"><element name="mImgMore"/></radiobutton>
    <radiobutton name="tUIComboboxRowCenter" template="tUIComboboxRowTop"/>
    <radiobutton name="tUIComboboxRowBottom" template="tUIComboboxRowTop"/>)";

class Scrolling : public UiTest {
protected:
    void show(const std::string& elements) { screen = open(elements, SCROLLING_TEMPLATES); }

    // The attributes are put into the tag as they are, and can so switch on options such as
    // dynamic. The wait lets the added rows be laid out before a test taps or measures.
    Ref<FXListBox> listOf(int rows, const std::string& attributes = "") {
        show(R"(<listbox name="mList" template="tList" )" + attributes + "/>");
        const auto list = element<FXListBox>("mList");
        for (int row = 0; row < rows; ++row)
            list->addRow(screen->createElement("tRow"));
        waitMs(20);
        return list;
    }

    // A list of 20 rows of one label each, whose last rows lie culled below its window.
    Ref<FXListBox> listOfLabels() {
        // Twenty rows of 40 make 800 against a window of 200, so the last row starts at 760, far
        // below it.
        const std::string row = R"(<element name="tLabelRow" width="280" height="40"><element name="mCell">
                                     <text name="mLabel" text="Hi"/></element></element>)";
        screen = open(R"(<listbox name="mList" template="tList"/>)", SCROLLING_TEMPLATES + row);
        const auto list = element<FXListBox>("mList");
        for (int rows = 0; rows < 20; ++rows)
            list->addRow(screen->createElement("tLabelRow"));
        waitMs(20);
        return list;
    }

    // Sets the alpha in two steps with a pass between them, so rows culled at the time miss more
    // than one change. The second value replaces the first: the end is 0.25, not 0.125.
    void fadeToAQuarter() {
        for (const double alpha : {0.5, 0.25}) {
            screen->setAlpha(alpha);
            waitMs(20);
        }
    }

    // Null until a test opens its first screen. Tests that open several in a loop dispose the
    // former one themselves.
    Ref<RecordingScreen> screen;
};

} // namespace

TEST_F(Scrolling, AListStacksItsRowsAndShowsItsBarOnlyWhenTheyOverflow) {
    const auto list = listOf(5);
    EXPECT_FALSE(list->isVScrollbarVisible());
    // Five rows of 40 fill the window of 200 exactly, so there is nothing to scroll and the offset
    // stays at 0.
    list->setScrollY(-50);
    EXPECT_EQ(list->getScrollY(), 0);

    list->setAllowSelection(true);
    list->selectRow(2);
    const Ref<FXElement> selected = list->getSelectedRow();
    // The selection follows the row and not its index: the selected row moves from index 2 to 3,
    // and from y 80 to 120.
    list->addRowAt(screen->createElement("tRow"), 1);
    EXPECT_TRUE(list->isVScrollbarVisible());
    EXPECT_TRUE(list->getSelectedRow() == selected);
    EXPECT_EQ(selected->y(), 120);

    list->focusElementY(5);
    // Row 5 covers 200 to 240, so the list scrolls by the 40 that lie below the window. Removing a
    // row brings the content back to 200, and the offset has to return to 0 with it.
    EXPECT_EQ(list->getScrollY(), -40);
    list->removeRow(0);
    EXPECT_EQ(list->getScrollY(), 0);
    EXPECT_EQ(selected->y(), 80);
}

TEST_F(Scrolling, ADynamicListTakesTheHeightOfItsRows) {
    const auto list = listOf(8, R"(dynamic="true")");
    // The height comes from the rows, 8 * 40 = 320, and overrides the 200 of the template, which
    // is why no bar is needed.
    EXPECT_EQ(list->height(), 320);
    EXPECT_FALSE(list->isVScrollbarVisible());
    list->removeRow(3);
    EXPECT_EQ(list->height(), 280);
}

TEST_F(Scrolling, RowsAddedTogetherAreFittedByTheNextPassOrWhenAsked) {
    show(R"(<element name="mStack" width="300" height="600">
              <listbox name="mGrowing" template="tList" dynamic="true"/>
              <element name="mBelow" height="10" belowSibling="true"/>
            </element>
            <listbox name="mList" template="tList" x="400"/>)");
    waitMs(20);
    const auto growing = element<FXListBox>("mGrowing");
    const auto list = element<FXListBox>("mList");
    for (int row = 0; row < 6; ++row) {
        growing->addRow(screen->createElement("tRow"));
        list->addRow(screen->createElement("tRow"));
    }
    growing->removeRow(0);
    // No frame has run since the rows were added, so the list must have its bar and thumb right
    // when asked, not only after the next pass.
    EXPECT_TRUE(list->isVScrollbarVisible()) << "six rows of 40 overflow the window of 200";
    const Ref<FXElement> thumb = list->require("mVScrollbar.mControl");
    // The thumb takes the share of the track that the window has of the content: 200 of 240 on a
    // track of 200, about 166.7.
    EXPECT_NEAR(thumb->height(), 200.0 * 200 / 240, 1e-9);

    // A single pass has to settle both the list and what is placed below it. Six rows less the
    // removed one give 5 * 40 = 200, where mBelow then starts.
    root()->update();
    EXPECT_EQ(growing->height(), 200);
    EXPECT_EQ(growing->getAbsoluteBounds().bottom(), 200);
    EXPECT_EQ(element("mStack.mBelow")->getAbsoluteY(), 200) << "placed below the whole list in the same pass";
    EXPECT_EQ(growing->getRow(4)->getAbsoluteY(), 160);

    growing->addRowAt(screen->createElement("tRow"), 0);
    // Fits the list without waiting for a pass: the sixth row takes it from 200 to 240.
    growing->updateSize();
    EXPECT_EQ(growing->height(), 240) << "asked at once";
}

TEST_F(Scrolling, ATapSelectsARowButADragOrAButtonDoesNot) {
    const auto list = listOf(30);
    list->setAllowSelection(true);
    const auto events = listen(list, {FXListBox::SELECTION_CHANGED, FXListBox::DRAG_SCROLL_FINISHED});

    // x 230 lies on the button of row 1, which takes the tap for itself, so nothing is selected.
    tap({230, 60});
    EXPECT_EQ(list->getSelectedRowIdx(), -1);
    tap({50, 60});
    // The second tap on the same row must not report a change again; one event and one report are
    // expected for both.
    tap({50, 60});
    EXPECT_EQ(list->getSelectedRowIdx(), 1);
    EXPECT_THAT(screen->takeReports(), testing::Contains("change mList").Times(1));

    press({50, 150});
    move({50, 138});
    release({50, 138});
    waitMs(1000);
    // The fling starts at the last step of 12 and loses 1 each time: 12 + 11 + ... + 1 = 78, which
    // makes -90 with the drag. Thirty rows allow -1000, so the limit doesn't cut it short.
    EXPECT_EQ(list->getScrollY(), -12 - 78) << "the drag, then a fling of 12, 11, ... 1";
    EXPECT_EQ(*events, (Reports{"selectionChanged", "dragScrollFinished"}));
    // The lock taken for the drag must be free again once the fling has ended.
    EXPECT_FALSE(root()->isMouselocked());
}

TEST_F(Scrolling, AWheelThatScrollsTheListLeavesTheRowUnderThePointer) {
    const auto list = listOf(20);
    const Point point = centerOf("mList.mBtInRow");
    const auto button = list->getRow(0)->require<FXButton>("mBtInRow");
    move(point);
    // The button has to be highlighted first, or its default state after the wheel would prove
    // nothing.
    ASSERT_EQ(button->state(), "highlighted");
    wheel(point, -3);
    waitMs(300);
    ASSERT_LT(list->getScrollY(), 0) << "the wheel scrolls the list";
    EXPECT_EQ(button->state(), "default") << "the row went away from under the pointer";
    // The pointer goes to the same point again, where the scrolled content now has something else
    // than the first row's button.
    move(point);
    EXPECT_NE(list->getRow(0)->require<FXButton>("mBtInRow")->state(), "highlighted");
}

TEST_F(Scrolling, TheThumbMovesItsListAndDisposalGivesTheLockBack) {
    const auto list = listOf(10);
    // Ten rows make 400, so the thumb is half the track and y 10 lies on it. The drag goes far
    // beyond the end of the track, but the list stops at its limit of 200 - 400 = -200.
    drag({290, 10}, {290, 400});
    EXPECT_EQ(list->getScrollY(), -200);
    EXPECT_EQ(element<FXScrollbar>("mVScrollbar")->getScrollProgress(), 1);

    press({50, 50});
    EXPECT_TRUE(root()->isMouselocked());
    // The press is still held here, so it is the disposal and not a release that has to give the
    // lock back.
    list->dispose();
    EXPECT_FALSE(root()->isMouselocked());
}

TEST_F(Scrolling, AForcedUnlockDuringADragOrWhileTypingDoesNotLockForGood) {
    show(R"(<container width="300" height="300">
              <element name="data"><element name="mRow" width="250" height="400"/></element>
            </container>
            <textinput name="mInput" x="400" width="200" height="60"><text name="mLabel"/></textinput>)");
    for (const char* pressed : {"mRow", "mInput"}) {
        press(centerOf(pressed));
        ASSERT_TRUE(root()->isMouselocked());
        // The lock is taken away between press and release. Neither the late release nor a tap
        // that lies outside both elements may leave the mouse locked.
        root()->lockMouse(false, true);
        release(centerOf(pressed));
        tap({700, 500});
        EXPECT_FALSE(root()->isMouselocked()) << pressed;
    }
}

TEST_F(Scrolling, AContainerMeasuresItsContentAndCanFollowItsEnd) {
    show(R"(<container name="mArea" width="300" height="300">
              <element name="data"><element name="mTall" width="250" height="400"/></element>
              <scrollbar name="mVScrollbar" template="tBar"/>
            </container>)");
    const auto area = element<FXContainer>("mArea");
    drag({50, 280}, {50, 10});
    // Content of 400 in a window of 300 leaves 100 to scroll, although the drag covers 270.
    EXPECT_EQ(area->getScrollY(), -100);

    area->scrollVertical(0);
    // From here the container keeps to the end of its content: growing to 500 moves it from 0 to
    // 300 - 500 = -200 without any input.
    area->setShowLatestMsg(true);
    element("mTall")->setHeight(500);
    area->invalidate();
    waitMs(40);
    EXPECT_EQ(area->getScrollY(), -200);

    element("mTall")->setHeight(300);
    area->invalidate();
    waitMs(40);
    // Content that just fits the window leaves no way to scroll, so the offset returns to 0 and
    // the bar disappears.
    EXPECT_EQ(area->getScrollY(), 0);
    EXPECT_FALSE(element("mVScrollbar")->visible());
}

TEST_F(Scrolling, AContainerFollowsPartsThatMoveBelowOneThatGrewAfterItsPass) {
    show(R"(<container name="mArea" width="300" height="300">
              <element name="data">
                <element name="mTop" width="250" height="200"/>
                <element name="mBottom" width="250" height="200" belowSibling="true"/>
              </element>
              <scrollbar name="mVScrollbar" template="tBar"/>
            </container>)");
    const auto area = element<FXContainer>("mArea");
    // The measured content height, 200 + 200, and not a scroll position.
    ASSERT_EQ(area->getOffsetY(), 400);

    // Only the part itself is laid out again, as a text that wraps once more; the part below it follows.
    element("mTop")->setHeight(260);
    element("mTop")->invalidate();
    waitMs(40);
    EXPECT_EQ(area->getOffsetY(), 460);
    drag({50, 280}, {50, 10});
    drag({50, 280}, {50, 10});
    // The new limit is 300 - 460 = -160. Reaching it shows that the scroll range has grown along
    // with the measured height.
    EXPECT_EQ(area->getScrollY(), -160);

    element("mTop")->setHeight(100);
    element("mTop")->invalidate();
    waitMs(40);
    // Now 100 + 200 fit the window exactly, so the earlier offset of -160 can't be kept.
    EXPECT_EQ(area->getOffsetY(), 300);
    EXPECT_EQ(area->getScrollY(), 0);
}

TEST_F(Scrolling, AContainerDrawsOnlyTheItemsThatReachIntoItsWindow) {
    show(R"(<container name="mArea" y="100" width="300" height="300">
              <element name="data">
                <image name="mNear" image="Red" y="100" width="250" height="50"/>
                <image name="mFar" image="Red" y="600" width="250" height="50"/>
                <element name="mReaching" y="500" width="1" height="1">
                  <image name="mHanging" image="Red" y="-400" width="100" height="50"/>
                </element>
              </element>
            </container>)");
    // Reads the visibility of the display container, which culling switches. An item can be culled
    // this way while the element itself was never hidden.
    const auto isDrawn = [](std::string_view name) { return element(name)->getLayer2DDisplayContainer()->visible(); };
    EXPECT_TRUE(isDrawn("mNear"));
    EXPECT_FALSE(isDrawn("mFar"));
    // The item lies at 500, outside the window, but its picture is drawn at 500 - 400 = 100.
    // Culling by the item's own 1 by 1 box would wrongly hide it.
    EXPECT_TRUE(isDrawn("mReaching")) << "its picture hangs into the window";

    // What an item draws is measured again once it has changed, also while it is not drawn.
    element("mHanging")->setY(0);
    waitMs(20);
    EXPECT_FALSE(isDrawn("mReaching"));
    element("mHanging")->setY(-400);
    waitMs(20);
    EXPECT_TRUE(isDrawn("mReaching"));

    // The furthest this content of 650 can scroll in a window of 300. The window then covers 350
    // to 650: mNear ends at 150, while mFar starts at 600.
    element<FXContainer>("mArea")->setScrollY(-350);
    waitMs(20);
    EXPECT_FALSE(isDrawn("mNear"));
    EXPECT_TRUE(isDrawn("mFar"));
}

TEST_F(Scrolling, RowsThatAListCullsDuringAFadeShowWithTheFadedAlpha) {
    const auto list = listOfLabels();
    const Ref<FXElement> last = list->getRows().back();
    const Ref<FXElement> label = last->require("mLabel");
    // Without this check the test could pass on a row that was drawn during the whole fade.
    ASSERT_FALSE(last->getLayer2DDisplayContainer()->visible());

    fadeToAQuarter();
    // The alpha is worked out on request even for a culled row, whereas the display object is
    // checked only once the row is drawn again.
    EXPECT_EQ(label->getAbsoluteAlpha(), 0.25) << "as read while its row is culled";
    EXPECT_EQ(list->getRows().front()->require("mLabel")->getLayer2DDisplayObject()->alpha(), 0.25);

    list->focusElementY(19);
    waitMs(20);
    ASSERT_TRUE(last->getLayer2DDisplayContainer()->visible());
    EXPECT_EQ(label->getLayer2DDisplayObject()->alpha(), 0.25);
    EXPECT_EQ(label->getAbsoluteAlpha(), 0.25);
}

TEST_F(Scrolling, ARowCulledDuringAFadeShowsWithTheFadedAlphaHoweverItComesBack) {
    // Each entry brings the last row back into the window by another route, since every route has
    // to catch up on the alpha missed while culled.
    const std::vector<std::pair<std::string, std::function<void(FXListBox&, const Ref<FXElement>&)>>> ways = {
        {"the rows above it removed",
         [](FXListBox& list, const Ref<FXElement>&) {
             // Three rows remain, so the last one ends up at y 80, inside the window, without any
             // scrolling.
             while (list.getNumRows() > 3)
                 list.removeRow(0);
         }},
        {"the list emptied and the row added again",
         [](FXListBox& list, const Ref<FXElement>& last) {
             // The very same row is added again, so it has to survive the clearing.
             list.clearData(false);
             list.addRow(last);
         }},
        {"the row hidden and shown again while culled, then scrolled to",
         [this](FXListBox& list, const Ref<FXElement>& last) {
             // The passes in between let the row be hidden and shown while it is still outside the
             // window; only the scrolling afterwards makes it drawn.
             last->setVisible(false);
             waitMs(20);
             last->setVisible(true);
             waitMs(20);
             list.focusElementY(list.getNumRows() - 1);
         }},
    };
    for (const auto& [way, bringBack] : ways) {
        SCOPED_TRACE(way);
        // Every route starts on a fresh screen with full alpha; the first time there is none to
        // dispose.
        if (screen)
            screen->dispose();
        const auto list = listOfLabels();
        const Ref<FXElement> last = list->getRows().back();
        const Ref<FXElement> label = last->require("mLabel");
        ASSERT_FALSE(last->getLayer2DDisplayContainer()->visible());
        // Confirms the starting value of 1, which the row would still show if it came back without
        // catching up.
        ASSERT_EQ(label->getLayer2DDisplayObject()->alpha(), 1);
        fadeToAQuarter();

        bringBack(*list, last);
        waitMs(20);
        ASSERT_TRUE(last->getLayer2DDisplayContainer()->visible());
        EXPECT_EQ(label->getLayer2DDisplayObject()->alpha(), 0.25);
        // The fade goes on over the row that shows again.
        screen->setAlpha(0.75);
        // A row that is back must also take part in later changes, not just receive the missed
        // value once.
        waitMs(20);
        EXPECT_EQ(label->getLayer2DDisplayObject()->alpha(), 0.75);
        EXPECT_EQ(label->getAbsoluteAlpha(), 0.75);
    }
}

TEST_F(Scrolling, AContainerLooksIntoTheListsAndContainersThatItHolds) {
    show(R"(<container name="mArea" y="100" width="300" height="300">
              <element name="data">
                <listbox name="mList" template="tList" height="2000"/>
                <container name="mInner" y="0" width="300" height="2000">
                  <element name="data">
                    <image name="mInnerNear" image="Red" y="50" width="250" height="50"/>
                    <image name="mInnerFar" image="Red" y="900" width="250" height="50"/>
                  </element>
                </container>
              </element>
            </container>)");
    const auto list = element<FXListBox>("mList");
    // The list is 2000 high and its rows take only 800, so its own window culls none of them. Only
    // the outer window of 300 can hide the last row at y 760.
    for (int row = 0; row < 20; ++row)
        list->addRow(screen->createElement("tRow"));
    waitMs(20);
    const auto isDrawn = [](const Ref<FXElement>& item) { return item->getLayer2DDisplayContainer()->visible(); };
    EXPECT_TRUE(isDrawn(list->getRows().front()));
    EXPECT_FALSE(isDrawn(list->getRows().back())) << "the outer window ends above it";
    EXPECT_TRUE(isDrawn(element("mInnerNear")));
    // Lies at 900 within an inner window of 2000, so here too it is the outer window that decides.
    EXPECT_FALSE(isDrawn(element("mInnerFar")));
    EXPECT_TRUE(isDrawn(list)) << "a list is culled by its rows, not as a whole";
}

TEST_F(Scrolling, AContainerMeasuresAnItemAgainAfterEachChangeThatMovesWhatItDraws) {
    // The item lies above the window; each change makes what it draws reach down into it.
    struct Case {
        // The name of the case for failure messages, the markup placed inside mItem, and the step
        // that makes it reach the window.
        const char* what;
        const char* parts;
        std::function<void()> change;
    };
    // The item sits at -300 in the content, so a part has to reach past 300 in the item's own
    // coordinates to show. The picture grown to 400 ends at 100, as does one of 50 scaled by 8; a
    // part moved to 350 starts at 50.
    const std::vector<Case> cases = {
        {"a text that grows", R"(<text name="mPart" dynamic="vertical" width="60" textsize="24" text="A"/>)",
         [] {
             // Thirty words in a width of 60 wrap into enough lines to go past 300; the single
             // letter before stays above the window.
             std::string words;
             for (int count = 0; count < 30; ++count)
                 words += "Wide ";
             element("mPart")->setLiteralText(words);
         }},
        {"a picture that grows", R"(<image name="mPart" image="Red" width="100" height="50"/>)",
         [] { element("mPart")->setHeight(400); }},
        {"a scale", R"(<image name="mPart" image="Red" width="100" height="50"/>)",
         [] { element("mPart")->setScaleY(8); }},
        {"a part moved while hidden, then shown",
         R"(<image name="mPart" image="Red" width="100" height="50" visible="false"/>)",
         [this] {
             element("mPart")->setY(350);
             // A pass runs while the part is moved but still hidden, so showing it must itself
             // cause a new measurement.
             waitMs(20);
             element("mPart")->setVisible(true);
         }},
        {"a part taken in from elsewhere", "",
         [] {
             // The part begins outside the container. Its y counts from mItem once it is added
             // there, so 350 becomes 50 in the content.
             const Ref<FXElement> part = element("mStray");
             part->setY(350);
             element("mItem")->addChild(part);
         }},
    };
    for (const Case& test : cases) {
        const std::string stray = R"(<element name="mStray" y="600" width="100" height="50">
                                       <image image="Red" width="100" height="50"/>
                                     </element>)";
        show(stray + R"(<container name="mArea" y="100" width="300" height="300">
                          <element name="data"><element name="mItem" y="-300" width="1" height="1">)" +
             test.parts + "</element></element></container>");
        const auto isDrawn = [] { return element("mItem")->getLayer2DDisplayContainer()->visible(); };
        EXPECT_FALSE(isDrawn()) << test.what;
        test.change();
        waitMs(20);
        EXPECT_TRUE(isDrawn()) << test.what;
        // The next case uses the same element names, so this screen has to go first.
        screen->dispose();
    }
}

TEST_F(Scrolling, AScrollAreaMovesOnlyWithinItsMeasuredLimits) {
    show(R"(<scrollarea name="mArea" width="200" height="200">
              <element name="mClipArea" width="200" height="200">
                <element name="mScrollableChildren"><element x="20" width="260" height="230"/></element>
              </element>
            </scrollarea>)");
    const Ref<FXElement> content = element("mScrollableChildren");
    drag({150, 150}, {30, 30});
    // The limits are not measured yet, so the first drag moves nothing. After updateScrolling()
    // the same drag works.
    EXPECT_EQ(content->x(), 0);
    element<FXScrollArea>("mArea")->updateScrolling();
    drag({150, 150}, {30, 30});
    // The content reaches to 20 + 260 = 280 across and 230 down. Less the window of 200 that
    // leaves 80 and 30, both below the dragged 120, so each axis stops at its limit.
    EXPECT_EQ((Point{content->x(), content->y()}), (Point{-80, -30}));
}

TEST_F(Scrolling, AComboBoxOpensChoosesWrapsAndCloses) {
    show(R"(<combobox name="mChoice" width="300" height="260">
              <button name="mBtTogglePopUp" width="300" height="50"/>
              <listbox name="mLbPopUp" template="tList" y="60"/>
            </combobox>)");
    const auto box = element<FXComboBox>("mChoice");
    for (const char* name : {"Coal", "Grain", "Wood"}) {
        const Ref<FXElement> item = screen->createElement("tRow");
        // The data is made before the item is added, so the three get 4, 5 and 6.
        item->setData(Value::record({{"text", name}, {"itemData", box->getNumItems() + 4}}));
        box->addItem(item, false);
    }
    const auto events = listen(box, {FXComboBox::SELECTION_CHANGED});
    // The popup shrinks to its three rows of 40 instead of keeping the 200 of the template.
    EXPECT_EQ(element("mLbPopUp")->height(), 120);

    tap("mBtTogglePopUp");
    // The popup starts at y 60, so y 120 falls into its second row, from 100 to 140: Grain, with
    // data 5.
    tap({50, 120});
    EXPECT_EQ(box->getSelectedItemData(), 5);
    EXPECT_FALSE(element("mLbPopUp")->visible());

    // The string "6" finds the numeric 6, the last item, and the next one after it wraps round to
    // the first. Neither call adds to the one event from the tap, as both pass false.
    box->selectItemByData("6", false);
    box->selectNextItem(false);
    EXPECT_EQ(element("mBtTogglePopUp")->text(), "Coal");
    EXPECT_EQ(events->size(), 1u);

    tap("mBtTogglePopUp");
    tap({700, 500});
    EXPECT_FALSE(element("mLbPopUp")->visible());
}

TEST_F(Scrolling, APopoverWalksItsMenusAndEndsOnAPressOutside) {
    show(R"(<popover name="mMenu" width="300">
              <element name="mFilter"/>
              <button name="mBtBack" width="60" height="40"/>
              <element name="mItems" y="40"/>
              <scrollbar name="mVScrollbar" template="tBar"/>
            </popover>)");
    const auto menu = element<FXPopover>("mMenu");
    const auto labelled = [](const char* label) { return Value::record({{"label", label}}); };
    menu->setItems(
        Value::list({labelled("A").set("children", Value::list({labelled("A1"), labelled("A2")})), labelled("B")}));
    Reports chosen;
    for (const char* type : {FXPopover::ITEM_IS_CHOSEN, FXPopover::SUBMENU_IS_OPEN}) {
        // The listeners refer to the local list of choices, which is declared before them and
        // outlives the taps below.
        menu->addEventListener(type, Listener::unowned([&](Event& event) {
                                   chosen.push_back(event.type() + " " + event.getParam()["idx"].toString());
                               }));
    }
    waitMs(20);

    // Rows of 40 start at y 40, so y 60 hits the first and y 100 the second. The first tap opens
    // the submenu of A, the second chooses A2 in it, and after going back the same spot is B.
    tap({150, 60});
    tap({150, 100});
    tap("mBtBack");
    tap({150, 100});
    // The index counts through all menus in depth, not within the open one: A is 0, A1 is 1, A2 is
    // 2 and B is 3.
    EXPECT_EQ(chosen, (Reports{"submenuIsOpen 0", "itemIsChosen 2", "itemIsChosen 3"}));
    // Back at the top menu there is nothing further to return to.
    EXPECT_FALSE(element("mBtBack")->enabled());
    tap({700, 500});
    EXPECT_FALSE(menu->isValid());
}

TEST_F(Scrolling, AHeldStepperRepeatsUntilItsLimit) {
    useGameTexts();
    const auto skin = make<FXElement>();
    root()->addChild(skin);
    for (const char* name : {"mBtMinus", "mBtPlus"}) {
        const auto button = make<FXButton>(nullptr, name);
        // The count is taken before the button is added, which puts the two at x 0 and 100, so
        // they don't overlap.
        button->setX(100 * skin->getNumChildren());
        button->setWidth(80);
        button->setHeight(80);
        skin->addChild(button);
    }
    skin->addChild(make<FXElement>());
    // The third child, after the two buttons, is the one that shows the number.
    skin->getChildAt(2)->setName("mValue");
    const auto stepper = make<FXValueControl>(skin, 0, 0, 45'000, 10'000);
    root()->addChild(stepper);
    waitMs(20);
    // The value starts at its lower limit of 0, so there is nothing to take away.
    EXPECT_FALSE(element("mBtMinus")->enabled());

    press(centerOf("mBtPlus"));
    waitMs(200);
    // After 200 ms only the press itself has counted; the repeats come in the next wait.
    EXPECT_EQ(stepper->getValue(), 10'000);
    waitMs(300);
    // Steps of 10,000 reach 40,000, and the last one is cut to the limit of 45,000.
    EXPECT_EQ(element("mValue")->text(), "45,000");
    stepper->setMaxValue(90'000);
    // The button is still held and there is room again, yet the value must stay: raising the limit
    // doesn't revive a hold that has ended.
    waitMs(100);
    EXPECT_EQ(stepper->getValue(), 45'000) << "the hold ended at the limit";
}
