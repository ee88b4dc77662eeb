/*
 * Turns stage events of the focused field into edits, after which the layout is dropped, the
 * change is reported and the caret is scrolled into view. One field at a time has the focus, and
 * it listens to the stage only while it does. Offsets come in two kinds: those of the stored text,
 * and those of the shown text, where a password is asterisks and an unfinished composition sits at
 * the caret. Whatever goes to or comes from the layout has to be converted between the two.
 */
#include "platform/text/TextInputField.h"

#include "base/Clock.h"
#include "base/Palette.h"
#include "base/Text.h"
#include "platform/display/Painter.h"
#include "platform/text/Unicode.h"
#include "platform/window/Stage.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int CARET_BLINK_MS = 530;
constexpr double CARET_WIDTH = 2;
constexpr double COMPOSITION_LINE_WIDTH = 1;
constexpr QuadStyle SELECTION_STYLE{.color = palette::BLUE, .alpha = 0.35f};

} // namespace

void TextInputField::dispose() {
    // The field's own listeners go first, so the FOCUS_OUT that blur sends no longer reaches them.
    removeEventListeners();
    blur();
    dropLayout();
    DisplayObject::dispose();
}

void TextInputField::setStyle(const Style& style) {
    if (style != mStyle) {
        mStyle = style;
        mEditor.setMultiline(style.multiline);
        dropLayout();
    }
}

void TextInputField::setWidth(double width) {
    if (std::exchange(mWidth, width) != width) {
        dropLayout();
    }
}

void TextInputField::setHeight(double height) {
    change(mHeight, height);
}

void TextInputField::setText(std::string_view text) {
    if (text != mEditor.text()) {
        mEditor.setText(text);
        mComposition.clear();
        mFirstLine = 0;
        dropLayout();
        revealCaret();
    }
}

void TextInputField::setSelection(int begin, int end) {
    // Callers count UTF-16 units and the editor counts bytes: behind a leading "é", unit 1 is byte
    // 2. Negative positions become 0.
    const auto offsetOf = [&](int units) { return utf16Substring(text(), 0, std::max(units, 0)).size(); };
    mEditor.select(offsetOf(begin), offsetOf(end));
    revealCaret();
}

void TextInputField::placeCaret(Point point, bool extend) {
    // The composition is shown at the caret, so a click may not move the caret until it is
    // finished.
    if (mComposition.empty()) {
        mEditor.moveCaret(offsetAt(point - origin()), extend);
        revealCaret();
    }
}

bool TextInputField::hasFocus() const {
    return sFocused.get() == this;
}

void TextInputField::focus() {
    if (hasFocus()) {
        return;
    }
    if (const auto other = sFocused.lock()) {
        // The other field must blur while it still holds the focus; once sFocused has changed, its
        // blur would return early and leave its listeners on the stage.
        other->blur();
    }
    sFocused = this;
    const auto stage = Stage::getInstance();
    stage->addEventListener(KeyEvent::KEY_DOWN, {this, &TextInputField::onKeyDown});
    stage->addEventListener(KeyEvent::KEY_UP, {this, &TextInputField::onKeyUp});
    stage->addEventListener(TextInputEvent::TEXT_INPUT, {this, &TextInputField::onTextInput});
    stage->addEventListener(TextInputEvent::TEXT_COMPOSITION, {this, &TextInputField::onComposition});
    stage->addEventListener(Stage::ENTER_FRAME, {this, &TextInputField::onEnterFrame});
    stage->startTextInput(globalBounds());
    dispatchEvent(FOCUS_IN);
}

void TextInputField::blur() {
    if (!hasFocus()) {
        return;
    }
    // Cleared before FOCUS_OUT is sent, so a listener finds the field unfocused and a nested blur
    // does nothing.
    sFocused = nullptr;
    Stage::getInstance()->removeEventListenersOf(this);
    Stage::getInstance()->stopTextInput();
    mComposition.clear();
    mCaretLit = false;
    dropLayout();
    dispatchEvent(FOCUS_OUT);
}

int TextInputField::maxScrollLine() const {
    return std::max(numLines() - visibleLineCount(), 0) + 1;
}

void TextInputField::setScrollLine(int line) {
    const int first = std::clamp(line, 1, maxScrollLine()) - 1;
    if (std::exchange(mFirstLine, first) != first) {
        markChanged();
        dispatchEvent(SCROLL);
    }
}

std::string TextInputField::visibleText() const {
    // The stored first line can lie behind the end after the text has become shorter.
    const int first = std::min(mFirstLine, numLines() - 1);
    const int last = std::min(first + visibleLineCount(), numLines()) - 1;
    const size_t begin = fromShown(layout().lineBegin(first));
    return text().substr(begin, fromShown(layout().lineEnd(last)) - begin);
}

void TextInputField::onKeyDown(KeyEvent& key) {
    if (!mComposition.empty()) {
        return; // the keys belong to the input method
    }
    // Jumping by word would reveal where the words of a password begin.
    const bool byWord = key.modifiers.control && !mStyle.password;
    const bool isArrow = key.keyCode == KeyCode::LEFT || key.keyCode == KeyCode::RIGHT;
    const auto target = targetOfKey(key.keyCode, byWord);
    if (key.keyCode == KeyCode::BACKSPACE || key.keyCode == KeyCode::DELETE) {
        // Both erasing keys get a target whatever the caret's position, so it can be dereferenced.
        // The editor ignores it when there is a selection.
        finishEdit(mEditor.eraseTo(*target));
    } else if (isArrow && mEditor.hasSelection() && !key.modifiers.shift) {
        // Without Shift an arrow goes to the edge of the selection on its side, not one character
        // on from the caret.
        mEditor.moveCaret(key.keyCode == KeyCode::LEFT ? mEditor.selectionBegin() : mEditor.selectionEnd(), false);
        revealCaret();
    } else if (target) {
        mEditor.moveCaret(*target, key.modifiers.shift);
        revealCaret();
    } else if (key.keyCode == KeyCode::ENTER) {
        finishEdit(mEditor.insert("\n"));
    } else if (key.modifiers.control) {
        runShortcut(key.keyCode);
    }
}

void TextInputField::runShortcut(int keyCode) {
    if (keyCode == 'A') {
        mEditor.select(0, text().size());
        revealCaret();
    } else if (keyCode == 'V') {
        finishEdit(mEditor.insert(Stage::getInstance()->clipboardText()));
    } else if ((keyCode == 'C' || keyCode == 'X') && mEditor.hasSelection() && !mStyle.password) {
        // Copying has to come before erasing, which empties the selection. For C the edit counts
        // as no change, so no CHANGE is sent.
        Stage::getInstance()->setClipboardText(mEditor.selectedText());
        finishEdit(keyCode == 'X' && mEditor.eraseTo(mEditor.caret()));
    }
}

/// Where a key takes the caret, or up to where it erases.
std::optional<size_t> TextInputField::targetOfKey(int keyCode, bool byWord) const {
    const size_t caret = mEditor.caret();
    const Point middle = caretPosition() + Point{0, layout().lineHeight() / 2};
    const auto linesDown = [&](int lines) { return offsetAt(middle + Point{0, lines * layout().lineHeight()}); };
    switch (keyCode) {
    case KeyCode::LEFT:
    case KeyCode::BACKSPACE:
        return byWord ? unicode::previousWord(text(), caret) : unicode::previousCharacter(text(), caret);
    case KeyCode::RIGHT:
    case KeyCode::DELETE:
        return byWord ? unicode::nextWord(text(), caret) : unicode::nextCharacter(text(), caret);
    case KeyCode::HOME:
        // A point far out to one side, at the same height, stands for the end of the caret's line.
        return byWord ? 0 : offsetAt({-TextBox::UNLIMITED, middle.y});
    case KeyCode::END:
        return byWord ? text().size() : offsetAt({TextBox::UNLIMITED, middle.y});
    case KeyCode::UP:
        return linesDown(-1);
    case KeyCode::DOWN:
        return linesDown(1);
    case KeyCode::PAGE_UP:
        return linesDown(-visibleLineCount());
    case KeyCode::PAGE_DOWN:
        return linesDown(visibleLineCount());
    default:
        return std::nullopt;
    }
}

void TextInputField::onKeyUp(KeyEvent& key) {
    dispatchEvent(KEY_UP, key.keyCode);
}

void TextInputField::onTextInput(TextInputEvent& input) {
    // The final text takes the place of the composition, which would otherwise be shown beside it.
    mComposition.clear();
    finishEdit(mEditor.insert(input.text));
}

void TextInputField::onComposition(TextInputEvent& input) {
    // Starting a composition replaces the selection. Without one, erasing up to the caret covers
    // an empty range and changes nothing.
    const bool erased = !input.text.empty() && mEditor.eraseTo(mEditor.caret());
    // A password's composition stays hidden, as it would show the characters in the clear.
    mComposition = mStyle.password ? "" : input.text;
    finishEdit(erased);
}

void TextInputField::onEnterFrame() {
    // Lit for the first 530 ms after the caret was last revealed, dark from 530 to 1059, and so
    // on.
    change(mCaretLit, (nowMs() - mBlinkStartMs) / CARET_BLINK_MS % 2 == 0);
}

void TextInputField::finishEdit(bool changed) {
    // Needed even if the stored text is the same, because the composition may have changed what is
    // shown.
    dropLayout();
    if (changed) {
        // Sent before the caret is revealed, so the scroll position also suits whatever a listener
        // does to the text.
        dispatchEvent(CHANGE);
    }
    revealCaret();
}

void TextInputField::revealCaret() {
    if (!hasFocus()) {
        return;
    }
    // Restarting the blink keeps the caret visible while the user types or moves it.
    mBlinkStartMs = nowMs();
    mCaretLit = true;
    markChanged();

    const Point caret = caretPosition();
    const double room = std::max(mWidth - CARET_WIDTH, 0.0);
    const Rect lines = layout().bounds();
    // Unwrapped text shorter than the field is aligned by a negative scroll: 40 wide and centred
    // in a room of 100 gives -30, which the origin turns into a shift of 30 to the right.
    const double start = mStyle.wordWrap ? 0 : -roomBefore(mStyle.align, std::max(room - lines.width, 0.0));
    // Keeps the field filled, so that no gap stays at the end after text has been erased.
    mScrollX = std::clamp(mScrollX, start, start + std::max(lines.width - room, 0.0));
    // Comes last, so the caret wins. With a room of 100 and a caret at 250, a scroll of 0 becomes
    // 150.
    mScrollX = std::clamp(mScrollX, caret.x - room, caret.x);

    const int line = static_cast<int>(std::lround(caret.y / layout().lineHeight())) + 1;
    setScrollLine(std::clamp(scrollLine(), line - visibleLineCount() + 1, line));
}

const TextLayout& TextInputField::layout() const {
    if (!mLayout) {
        // One asterisk for each UTF-16 unit; the offset conversions below rely on this.
        const std::string shown = mStyle.password ? std::string(utf16Length(text()), '*')
                                                  : std::string(text()).insert(mEditor.caret(), mComposition);
        const double width = mStyle.wordWrap ? mWidth : TextBox::UNLIMITED;
        mLayout.emplace(shown, mStyle.format, TextBox{.width = width, .align = mStyle.align, .editing = true});
    }
    return *mLayout;
}

void TextInputField::dropLayout() {
    mLayout.reset();
    mMesh.invalidate();
    markChanged();
}

// The length of the composition is not added here. Callers that mean its end, such as
// caretPosition, add it themselves.
size_t TextInputField::toShown(size_t offset) const {
    return mStyle.password ? utf16Length(std::string_view(text()).substr(0, offset)) : offset;
}

size_t TextInputField::fromShown(size_t offset) const {
    if (mStyle.password) {
        return utf16Substring(text(), 0, static_cast<int>(offset)).size();
    }
    const size_t caret = mEditor.caret();
    // Offsets within the composition fall back to the caret, later ones lose its length. With the
    // caret at 5 and 3 bytes composed, 7 becomes 5 and 10 becomes 7.
    return offset <= caret ? offset : std::max(offset, caret + mComposition.size()) - mComposition.size();
}

size_t TextInputField::offsetAt(Point point) const {
    return fromShown(layout().offsetAt(point));
}

Point TextInputField::caretPosition() const {
    return layout().caretAt(toShown(mEditor.caret()) + mComposition.size());
}

int TextInputField::visibleLineCount() const {
    // Lines that fit only in part do not count, but there is at least one, so paging moves and the
    // scroll range stays valid.
    return std::max(static_cast<int>(mHeight / layout().lineHeight()), 1);
}

double TextInputField::visibleHeight() const {
    return std::min(numLines(), visibleLineCount()) * layout().lineHeight();
}

Point TextInputField::origin() const {
    const double top = mStyle.multiline ? 0 : (mHeight - visibleHeight()) / 2;
    // Scrolled lines are subtracted, so the origin may lie above the field. Both parts are rounded
    // to steady the glyphs.
    return {std::round(-mScrollX), std::floor(top + 0.5) - mFirstLine * layout().lineHeight()};
}

void TextInputField::render(Painter& painter) {
    const double lineHeight = layout().lineHeight();
    // Adding the scrolled lines back to the origin gives the top of the visible lines, so the clip
    // stays put while the text scrolls.
    painter.clipTo({0, origin().y + mFirstLine * lineHeight, mWidth, visibleHeight()});

    const size_t caret = toShown(mEditor.caret());
    const QuadStyle ink{.color = mStyle.color};
    // Drawn before the glyphs, so the selection lies beneath them.
    fillRange(painter, toShown(mEditor.selectionBegin()), toShown(mEditor.selectionEnd()), lineHeight, SELECTION_STYLE);
    fillRange(painter, caret, caret + mComposition.size(), COMPOSITION_LINE_WIDTH, ink);
    mMesh.draw(painter, layout(), origin(), ink);
    if (mCaretLit) {
        const Point top = origin() + caretPosition();
        painter.fillRect({std::floor(top.x), top.y, CARET_WIDTH, lineHeight}, ink);
    }
}

/// Fills the lowest `height` pixels of each line's part of a range.
void TextInputField::fillRange(Painter& painter, size_t begin, size_t end, double height,
                               const QuadStyle& style) const {
    // An empty range draws nothing, and a range over several lines is filled line by line.
    for (int line = layout().lineAt(begin); begin < end && line <= layout().lineAt(end); ++line) {
        const Rect range = layout().rangeOnLine(line, begin, end);
        // Measured up from the bottom: the full line height gives a selection block, a height of 1
        // an underline.
        painter.fillRect({origin().x + range.x, origin().y + range.bottom() - height, range.width, height}, style);
    }
}
