/*
 * Checks how buttons and their relatives answer the pointer: states, clicks, long clicks, flips
 * and labels. Each test opens a small inline layout, sends input through the fixture, and compares
 * the states and the screen's reports. takeReports() empties the list, so a comparison covers what
 * happened since the one before, and the order within it counts.
 */
#include "support/system/UiTest.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXSwitch.h"

#include <gmock/gmock.h>

namespace {

using FXButtonTest = UiTest;

TEST_F(FXButtonTest, ShowsItsStatesAndClicksOnRelease) {
    const auto screen =
        open("<button name='ok' template='tButton'/><element name='other' x='100' width='50' height='50'/>",
             R"(<button name='tButton' width='50' height='50' clickableChildren='false'>
                                  <image image='Spin0' width='100%' height='100%'><state type='pressing' image='Spin1'/></image>
                                </button>)");
    const auto button = element<FXButton>("ok");
    move(centerOf("ok"));
    EXPECT_EQ(button->state(), "highlighted");
    press(centerOf("ok"));
    // The pixel is the middle of the 50 x 50 button at the origin. The image has a picture of its
    // own for "pressing", the green Spin1; after the release it is back to the red Spin0, although
    // the pointer still hovers.
    EXPECT_EQ(drawFrame().pixel(25, 25).rgb(), 0x00FF00u);
    release(centerOf("ok"));
    EXPECT_EQ(drawFrame().pixel(25, 25).rgb(), 0xFF0000u);
    EXPECT_EQ(screen->takeReports(), Reports({"click ok"}));

    // A press that ends elsewhere is no click, whether it ends on another widget or, at 500, 500,
    // outside both.
    drag(centerOf("ok"), centerOf("other"));
    drag(centerOf("ok"), {500, 500});
    EXPECT_EQ(screen->takeReports(), Reports());
    tap("ok");
    EXPECT_EQ(screen->takeReports(), Reports({"click ok"})) << "a release over nothing must not cost the next press";

    button->setEnable(false);
    tap("ok");
    EXPECT_EQ(button->state(), "disabled");
    button->setEnable(true);
    button->setState("selected");
    // A fixed state holds through a tap and also keeps the click from being reported, so the empty
    // list below covers both the disabled and the fixed button.
    button->setFixedState(true);
    tap("ok");
    EXPECT_EQ(button->state(), "selected");
    EXPECT_EQ(screen->takeReports(), Reports());
}

TEST_F(FXButtonTest, ForgetsTheHoverThatThePointerLeftWhileTheButtonWasDisabledOrFixed) {
    // A bar's button that opens a screen is disabled or marked while that screen covers it, and the pointer leaves it
    // meanwhile: once it follows the pointer again it must not look hovered.
    open("<button name='ok' width='50' height='50'/><element name='other' x='100' width='50' height='50'/>");
    const auto button = element<FXButton>("ok");
    // One round for each way of cutting the button off from the pointer, both starting from a real
    // hover.
    for (const bool disable : {true, false}) {
        move(centerOf("ok"));
        ASSERT_EQ(button->state(), "highlighted");
        if (disable)
            button->setEnable(false);
        else
            button->setFixedState(true);
        move(centerOf("other"));
        // Both are undone whichever was set, since undoing the other changes nothing that this
        // test looks at. The pointer is over "other" by now, so the refreshed state has to be
        // "default".
        button->setEnable(true);
        button->setFixedState(false);
        button->updateState();
        EXPECT_EQ(button->state(), "default") << (disable ? "disabled" : "fixed");
    }
}

TEST_F(FXButtonTest, TellsLongClicksFromShortOnes) {
    const auto screen = open("<button name='ok' width='50' height='50' clickLongEnabled='true' clickLongTime='500'/>");
    // One press on either side of the 500 ms limit. The longer one must report "long ok" alone,
    // with no ordinary click after it.
    for (int ms : {400, 600}) {
        press(centerOf("ok"));
        waitMs(ms);
        release(centerOf("ok"));
    }
    EXPECT_EQ(screen->takeReports(), Reports({"click ok", "long ok"}));
}

TEST_F(FXButtonTest, CheckBoxesAndSwitchesFlipOnATap) {
    const auto screen = open("<checkbox name='box' width='50' height='50'/>"
                             "<switch name='switch' x='100'><element name='knob' width='50' height='50'/></switch>");
    tap("box");
    EXPECT_EQ(element("box")->state(), "selected");
    tap("box");
    EXPECT_FALSE(element<FXCheckBox>("box")->isPressed());
    press(centerOf("knob"));
    EXPECT_FALSE(element<FXSwitch>("switch")->getSwitchState()) << "a press may still become a scroll";
    release(centerOf("knob"));
    EXPECT_TRUE(element<FXSwitch>("switch")->getSwitchState());
    EXPECT_EQ(element("knob")->state(), "selected");
    // The box was tapped twice. The single tap on the knob is reported by the switch first and
    // then by the knob itself.
    EXPECT_EQ(screen->takeReports(), Reports({"click box", "click box", "click switch", "click knob"}));
    // A press that drags on, as when it scrolls the page, leaves the switch as it was.
    drag(centerOf("knob"), centerOf("knob") + Point{0, 200});
    EXPECT_TRUE(element<FXSwitch>("switch")->getSwitchState());
    EXPECT_EQ(screen->takeReports(), Reports());
    tap("knob");
    EXPECT_FALSE(element<FXSwitch>("switch")->getSwitchState());
    // Throws away the reports of the tap just made, so that its "click switch" is not taken for
    // one from the disabled switch.
    screen->takeReports();
    // A disabled switch neither flips nor reports a click of its own.
    element("switch")->setEnable(false);
    tap("knob");
    EXPECT_FALSE(element<FXSwitch>("switch")->getSwitchState());
    // The knob was not disabled itself, so the test leaves open whether it still reports a click.
    EXPECT_THAT(screen->takeReports(), testing::Not(testing::Contains("click switch")));
}

TEST_F(FXButtonTest, RadioButtonsOfOneParentExcludeEachOther) {
    const auto screen = open("<radiobutton name='a' width='50' height='50'/>"
                             "<radiobutton name='b' x='100' width='50' height='50' pressedStates='2'/>");
    tap("a");
    // Tapping the button that is already selected reports neither a change nor a click, so the
    // list holds the first tap alone.
    tap("a");
    EXPECT_EQ(screen->takeReports(), Reports({"change a", "click a"}));
    Reports states;
    for (int click = 0; click < 5; ++click) {
        // Clicks 0 to 2 run with deselecting off, so the two pressed states take turns: selected1,
        // selected2, selected1. From click 3 on it is allowed: that click still moves on to
        // selected2, and click 4, coming from the last state, deselects the button and leaves it
        // "pressing" under the pointer.
        element<FXRadioButton>("b")->setDeselectable(click > 2);
        tap("b");
        states.push_back(element("b")->state());
        if (click == 0) {
            // Selecting b also deselects a, and both changes are reported before the click.
            EXPECT_EQ(screen->takeReports(), Reports({"change b", "change a", "click b"}));
        }
    }
    EXPECT_EQ(states, Reports({"selected1", "selected2", "selected1", "selected2", "pressing"}));
}

TEST_F(FXButtonTest, WidgetsHandTheirTextToTheirLabel) {
    open("<button name='button' text='Go'><text name='mLabel'/></button><button name='bare'><text name='mLabel' "
         "text='Own'/></button>"
         "<switch name='switch' text='Sound'><group><text name='mLabel'/></group></switch>"
         "<progressbar name='bar'><text name='mLabel'/></progressbar>");
    // The bar shows whole percents, rounded to the nearest, so 45.6 becomes "46%" and not "45%".
    element("bar")->setProgress(45.6);
    runFrames(1);
    Reports labels;
    for (const std::string name : {"button", "bare", "switch", "bar"})
        labels.push_back(element(name + ".mLabel")->text());
    // "bare" has no text attribute, so its label keeps its own; the switch finds its label inside
    // a group.
    EXPECT_EQ(labels, Reports({"Go", "Own", "Sound", "46%"}));

    // The text has the look of a text id. Its being literal must reach the label too, so that what
    // a player typed is not looked up as a translation.
    element("button")->setLiteralText("IDS_TYPED_BY_A_PLAYER");
    runFrames(1);
    EXPECT_TRUE(element("button.mLabel")->isTextLiteral());
}

} // namespace
