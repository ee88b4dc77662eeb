/*
 * Types, presses keys and pastes through the stage, then checks the text, the caret and the pixels
 * of an input field. Input goes to whichever field has the focus, so each test first calls
 * `start`, which styles the field, gives it a fixed size and focuses it.
 */
#include "platform/text/TextInputField.h"

#include "support/platform/GpuTest.h"

namespace {

constexpr KeyModifiers WITH_SHIFT{.shift = true};
constexpr KeyModifiers WITH_CONTROL{.control = true};

class TextInputFieldTest : public GpuTest {
protected:
    ~TextInputFieldTest() override { mField = nullptr; }

    // Format and colour are always replaced; a caller chooses the other parts of the style.
    void start(TextInputField::Style style = {}) {
        style.format = {.font = "Tahoma", .size = 20};
        style.color = 0xFFFFFF;
        mField->setStyle(style);
        mField->setSize(100, 50);
        mField->focus();
    }
    static void type(const std::string& text) { Stage::getInstance()->typeText(text); }
    static void press(int key, KeyModifiers held = {}) { Stage::getInstance()->pressKey(key, held); }

    Ref<TextInputField> mField = make<TextInputField>();
};

TEST_F(TextInputFieldTest, EditsByCharacterWordSelectionAndClipboard) {
    start();
    type("red train🚂");
    // Removes the whole emoji, although it takes two UTF-16 units.
    press(KeyCode::BACKSPACE);
    press(KeyCode::LEFT, {.shift = true, .control = true});
    press('X', WITH_CONTROL);
    EXPECT_EQ(mField->text(), "red ");

    press(KeyCode::HOME);
    // Pasting at the start gives "trainred " with the caret after "train"; the selected r is then
    // replaced by " b".
    press('V', WITH_CONTROL);
    press(KeyCode::RIGHT, WITH_SHIFT);
    type(" b");
    press(KeyCode::END);
    // Nothing follows the caret, and a single line takes no break, so neither key changes the
    // text.
    press(KeyCode::DELETE);
    press(KeyCode::ENTER);
    EXPECT_EQ(mField->text(), "train bed ");

    mField->placeCaret({0, 25}, false);
    // True extends the selection from the earlier caret, as a drag would; a point beyond the field
    // means the end of the line.
    mField->placeCaret({500, 25}, true);
    press(KeyCode::DELETE);
    EXPECT_EQ(mField->text(), "");
}

TEST_F(TextInputFieldTest, LimitsCountUtf16UnitsAndApplyToPastingToo) {
    start();
    mField->setMaxChars(3);
    // Each emoji counts as two units, so the second would make four; it is left out whole rather
    // than halved.
    type("🚂🚂");
    EXPECT_EQ(mField->text(), "🚂");

    mField->setRestrict("0-4x");
    Stage::getInstance()->setClipboardText("9x\n1-2 3");
    press('A', WITH_CONTROL);
    press('V', WITH_CONTROL);
    // The filter leaves "x123", as the hyphen in the rule marks a range and is not itself allowed;
    // the limit of three then cuts the last digit.
    EXPECT_EQ(mField->text(), "x12");
}

TEST_F(TextInputFieldTest, APasswordIsNeitherShownNorCopied) {
    start({.password = true});
    type("äW");
    // Copied, as the next frame is compared with it. Both entries have two characters of different
    // widths, so equal pictures show that only their number is visible.
    const Bitmap first = show(mField);
    press('A', WITH_CONTROL);
    press('C', WITH_CONTROL);
    type("ii");
    const Bitmap& second = drawFrame();

    EXPECT_TRUE(std::equal(first.data(), first.data() + 128 * 128, second.data()));
    EXPECT_EQ(Stage::getInstance()->clipboardText(), "");
}

TEST_F(TextInputFieldTest, ACompositionBecomesTextOnlyWhenItIsConfirmed) {
    start();
    type("a");
    Stage::getInstance()->composeText("てつ");
    // While a composition is open, the key must not delete the confirmed "a".
    press(KeyCode::BACKSPACE);
    show(mField);
    EXPECT_EQ(mField->text(), "a");
    type("鉄");
    EXPECT_EQ(mField->text(), "a鉄");
}

TEST_F(TextInputFieldTest, ScrollsToKeepTheCaretInView) {
    start();
    type(std::string(40, 'm'));
    show(mField);
    EXPECT_EQ(pixelAt(99, 15), 0xFFFFFFu) << "the caret stands at the right edge";
    // Just outside the width of 100, where scrolled text must be clipped.
    EXPECT_EQ(pixelAt(101, 28), 0u);

    mField->setText("");
    start({.multiline = true, .wordWrap = true});
    type("1\n2\n3");
    press(KeyCode::ENTER);
    EXPECT_EQ(mField->visibleText(), "3\n");
    press(KeyCode::PAGE_UP);
    EXPECT_EQ(mField->visibleText(), "2\n3\n");
    EXPECT_EQ(mField->maxScrollLine(), 3);
}

TEST_F(TextInputFieldTest, OnlyOneFieldHasTheFocus) {
    start();
    const auto other = make<TextInputField>();
    other->focus();
    type("x");
    EXPECT_EQ(mField->text(), "");
    EXPECT_EQ(other->text(), "x");

    // The focus does not fall back to the first field; text input ends.
    other->dispose();
    EXPECT_FALSE(Stage::getInstance()->isTextInputActive());
}

} // namespace
