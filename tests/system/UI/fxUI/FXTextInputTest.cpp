/*
 * Drives text inputs through the stage as a player would, by tapping, typing and dragging, and
 * checks text, label, counter, events and focus. An input has a text() of its own and a label that
 * may show something else: a prompt, asterisks or only the lines scrolled into view. Having the
 * focus locks the mouse on the root and can move the whole interface, so tests also check that
 * both are undone however editing ends.
 */
#include "system/UI/fxUI/FXTextInput.h"

#include "support/system/TestTexts.h"
#include "support/system/UiTest.h"
#include "system/UI/fxUI/FXText.h"

namespace {

class FXTextInputTest : public UiTest {
protected:
    /// Two lines high, with its bottom 200 pixels above the stage's.
    Ref<RecordingScreen> openInput(const std::string& attributes) {
        // 508 + 60 puts the bottom at 568, which is 200 above the end of a stage 768 high.
        // Attributes go to mInput alone, while mOther lies at the top as a second input for the
        // focus to move to.
        return open("<textinput name='mInput' template='tInput' y='508' " + attributes +
                        "/><textinput name='mOther' template='tInput'/>",
                    "<textinput name='tInput' width='400' height='60'>"
                    "<text name='mLabel' width='300' height='60' textsize='20' haligntext='left'/>"
                    "<text name='mCounter' x='300' width='60' height='60'/>"
                    "<scrollbar name='mVScrollbar' x='380' width='20' height='60' clickableChildren='false'>"
                    "<element name='mControl' width='20' height='20'/></scrollbar></textinput>");
    }

    static Ref<FXTextInput> input() { return element<FXTextInput>("mInput"); }
    static std::string shown() { return input()->getFXText()->displayText(); }

    // The text goes to the stage, not to an input, so it reaches whichever input has the focus.
    // The frame lets the input take it over.
    void type(const std::string& text) {
        Stage::getInstance()->typeText(text);
        runFrames(1);
    }
};

TEST_F(FXTextInputTest, ShowsItsPromptUntilThePlayerTypes) {
    useTexts({{"IDS_NAME", "Your name"}});
    const auto screen = openInput("text='IDS_NAME' maxChars='10'");
    const auto onInput = listen(input(), {"focusIn", "focusOut", "changeEvent", "returnEvent"});
    const auto onScreen = listen(screen, {"focusIn", "focusOut"});
    const auto onRoot = listen(root(), {FXUI::DOWN_OUTSIDE});
    EXPECT_EQ(input()->text(), "Your name");
    EXPECT_EQ(shown(), "Your name");
    EXPECT_EQ(input()->state(), "default");

    tap("mInput");
    // While the player edits, the input's own label is hidden. It comes back when the focus is
    // lost.
    EXPECT_FALSE(input()->getFXText()->visible());
    screen->takeReports();
    // Typed text that happens to equal a text id must stay as typed: the label later shows
    // IDS_NAME, not 'Your name'.
    type("IDS_NAME");
    Stage::getInstance()->releaseKey(KeyCode::ENTER);
    EXPECT_EQ(screen->takeReports(), Reports{"change mInput"});

    // With the screen unclickable, the tap falls on no element. It would normally be reported as
    // outside, but here it only ends editing.
    screen->setClickable(false);
    runFrames(1);
    tap(Point{900, 300});
    EXPECT_FALSE(input()->hasFocus());
    EXPECT_EQ(shown(), "IDS_NAME");
    // On a single line the counter tells what is left: 10 allowed minus 8 typed.
    EXPECT_EQ(input()->getFXTextCounter()->text(), "2");
    EXPECT_EQ(input()->state(), "selected");
    // Leaving is announced on the screen but not on the input, which hears only focusIn.
    EXPECT_EQ(*onInput, (Reports{"focusIn", "changeEvent", "returnEvent"}));
    EXPECT_EQ(*onScreen, (Reports{"focusIn", "focusOut"}));
    EXPECT_TRUE(onRoot->empty()) << "the press that ends editing does not reach the map";
    EXPECT_FALSE(root()->isMouselocked());
}

TEST_F(FXTextInputTest, APromptSetFromCodeShowsUntilThePlayerTypes) {
    useTexts({{"IDS_NAME", "Your name"}, {"IDS_OTHER", "A friend"}});
    const auto screen = openInput("text='IDS_NAME'");
    screen->takeReports();
    input()->setPropertyAndInvalidate(FXElement::PROPERTY_TEXT, "IDS_OTHER");
    runFrames(1);
    EXPECT_EQ(shown(), "A friend");
    EXPECT_EQ(input()->state(), "default");
    EXPECT_TRUE(screen->takeReports().empty()) << "a new prompt is no change of the text";

    tap("mInput");
    type("Ann");
    // Once the player has typed, the same property no longer touches what the input holds.
    input()->setPropertyAndInvalidate(FXElement::PROPERTY_TEXT, "IDS_NAME");
    runFrames(1);
    EXPECT_EQ(input()->text(), "Ann");
}

TEST_F(FXTextInputTest, SetTextReportsOnlyARealChangeAndMasksAPassword) {
    const auto screen = openInput("password='true' text='Password'");
    EXPECT_EQ(shown(), "Password");
    input()->setText("abc");
    input()->setText("abc");
    // The second call sets the same text and so reports nothing. The prompt was readable, but
    // entered text is masked one asterisk per character, while text() keeps the real letters for
    // further typing.
    EXPECT_EQ(screen->takeReports(), Reports{"change mInput"});
    EXPECT_EQ(shown(), "***");

    tap("mInput");
    type("d");
    EXPECT_EQ(input()->text(), "abcd");
}

TEST_F(FXTextInputTest, TheFocusMovesBetweenInputsButNotToADisabledOne) {
    openInput("enable='false'");
    tap("mInput");
    EXPECT_FALSE(input()->hasFocus());

    input()->setEnable(true);
    runFrames(1);
    tap("mOther");
    tap("mInput");
    type("first second");
    // Drags across the whole line, which selects both words, so that the next letter replaces them
    // all. mOther had the focus before and must have received none of it.
    drag({2, 540}, {290, 540});
    type("x");
    EXPECT_EQ(input()->text(), "x");
    EXPECT_EQ(element("mOther")->text(), "");

    input()->removeFocus();
    EXPECT_FALSE(root()->isMouselocked());
}

TEST_F(FXTextInputTest, AMultiLineInputScrollsItsLabelAndEditsWhereItIsPressed) {
    openInput("multiline='true' wordwrap='true' maxChars='16'");
    input()->setText("a\nb\nc\nd");
    runFrames(1);
    EXPECT_EQ(shown(), "a\nb\n");
    // A multi-line input counts upwards instead: four letters and three line breaks make 7 of 16.
    EXPECT_EQ(input()->getFXTextCounter()->text(), "7/16");

    // The point is 37 below the top of the input, on the second of two lines, and far to the right
    // of its text. The caret therefore goes to the end of 'b'.
    tap(Point{200, 545});
    type("!");
    EXPECT_EQ(input()->text(), "a\nb!\nc\nd");

    // Takes hold of the control at the top of its track and pulls it beyond the lower end at 568.
    // It stops there, showing the last two lines.
    drag({390, 515}, {390, 600});
    EXPECT_EQ(shown(), "c\nd");
}

TEST_F(FXTextInputTest, MovesTheUiAboveTheKeyboardAndReleasesItOnLeavingTheStage) {
    const auto screen = openInput("");
    // Held from before the screen is taken off the stage, so that the checks afterwards need no
    // search by name.
    const Ref<FXTextInput> editing = input();
    tap("mInput");
    Stage::getInstance()->setSoftKeyboardHeight(500);
    runFrames(3);
    // The keyboard covers everything below 768 - 500 = 268. The input ends at 568, so the
    // interface has to rise by 300.
    EXPECT_EQ(root()->y(), -300);
    EXPECT_TRUE(root()->isMouselocked());

    screen->removeFromParent();
    EXPECT_EQ(root()->y(), 0);
    EXPECT_FALSE(root()->isMouselocked());

    root()->addChild(screen);
    EXPECT_TRUE(editing->hasFocus());
    // The listener disposes the screen in the middle of the input's own change event. Even then
    // the lock and the stage's text input have to be released.
    editing->addEventListener(FXTextInput::CHANGE_EVENT, {screen, &FXScreen::dispose});
    type("a");
    EXPECT_FALSE(root()->isMouselocked());
    EXPECT_FALSE(Stage::getInstance()->isTextInputActive());
}

} // namespace
