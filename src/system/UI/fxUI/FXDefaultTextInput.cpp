/*
 * Lets the user edit text in a native field that replaces the label only while editing. The field
 * keeps the typed text even when it is off the display list, and `onChange` copies it to
 * `mStdText`, which holds the prompt instead while `mShowsPrompt` is set. A press shows the field,
 * hides the label, locks the mouse and takes the focus; a press elsewhere removes the focus, and
 * `onFocusOut` undoes all that. Having a parent is what marks the field as being edited, so the
 * order in which it is added, removed and blurred matters.
 */
#include "system/UI/fxUI/FXDefaultTextInput.h"

#include "base/Text.h"
#include "platform/display/DisplayContainer.h"
#include "platform/text/TextInputField.h"
#include "platform/window/Stage.h"
#include "system/UI/fxUI/FXScrollbar.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXUI.h"

#include <fmt/core.h>

FXDefaultTextInput::FXDefaultTextInput(const Ref<FXLibrary>& library)
    : FXTextInput(library), mNativeTextfield(make<TextInputField>()) {}

void FXDefaultTextInput::onCreate() {
    FXTextInput::onCreate();
    // Frame updates serve only to keep the field above the keyboard, so they are switched on just
    // for the time of editing.
    setUpdatesEveryFrame(false);
    mNativeTextfield->addEventListener(TextInputField::CHANGE, {this, &FXDefaultTextInput::onChange});
    mNativeTextfield->addEventListener(TextInputField::FOCUS_IN, {this, [this] { dispatchEvent(FOCUS_IN); }});
    mNativeTextfield->addEventListener(TextInputField::FOCUS_OUT, {this, &FXDefaultTextInput::onFocusOut});
    mNativeTextfield->addEventListener(TextInputField::KEY_UP, {this, &FXDefaultTextInput::onKeyUp});
    mNativeTextfield->addEventListener(TextInputField::SCROLL, {this, &FXDefaultTextInput::onFieldScroll});
}

void FXDefaultTextInput::dispose() {
    // Must come first, as it still reads the field's scroll line and uses the label and the root.
    hideNativeTextfield();
    mNativeTextfield->dispose();
    FXTextInput::dispose();
}

void FXDefaultTextInput::setText(std::string_view text) {
    // The field is set first because `onChange` reads the text back from it. A text set by code
    // thus sends `CHANGE_EVENT` too, if it differs.
    mNativeTextfield->setText(text);
    onChange();
}

void FXDefaultTextInput::clear() {
    setText("");
    // Set after `setText`, whose `onChange` clears the flag and empties `mStdText`. The field
    // itself stays empty, so the prompt is never edited or counted.
    mShowsPrompt = true;
    mStdText = prompt();
    invalidate();
    refreshLabel();
}

void FXDefaultTextInput::enableMultiLine(bool enable) {
    // The whole style is read and set back, so that the font, colour and other flags survive.
    TextInputField::Style style = mNativeTextfield->style();
    style.multiline = enable;
    mNativeTextfield->setStyle(style);
}

void FXDefaultTextInput::enableWordWrap(bool enable) {
    TextInputField::Style style = mNativeTextfield->style();
    style.wordWrap = enable;
    mNativeTextfield->setStyle(style);
}

void FXDefaultTextInput::setSelection(int beginIndex, int endIndex) {
    mNativeTextfield->setSelection(beginIndex, endIndex);
}

std::string FXDefaultTextInput::restrict() const {
    return mNativeTextfield->restrict();
}

void FXDefaultTextInput::setRestrict(std::string_view allowed) {
    mNativeTextfield->setRestrict(std::string(allowed));
}

bool FXDefaultTextInput::hasFocus() const {
    return mNativeTextfield->hasFocus();
}

void FXDefaultTextInput::removeFocus() {
    mNativeTextfield->blur();
}

std::string FXDefaultTextInput::prompt() const {
    const std::string text = getProperty(PROPERTY_TEXT).toString();
    return text.starts_with("IDS_") ? FXUI::translate(text) : text;
}

void FXDefaultTextInput::updateState() {
    // Compares the texts, not `mShowsPrompt`, so typing the prompt's very words also gives the
    // normal state.
    setState(text() == prompt() ? FXLayout::STATE_NORMAL : FXLayout::STATE_SELECTED);
}

void FXDefaultTextInput::calc() {
    // The prompt may be the template's, or set after the first pass.
    calcTemplate();
    if (mShowsPrompt)
        mStdText = prompt();
    updateState();
    FXTextInput::calc();

    const Ref<FXText> label = getFXText();
    if (!label)
        return;
    label->setEllipseMultilineText(true);
    // The label is laid out before the field copies its font, place and size. The refreshes
    // follow, since the visible lines and the scroll range depend on the field's new size.
    label->calc();
    calcNativeTextfield(*label);
    refreshLabel();
    refreshCounter();
    updateScrollbar();
}

void FXDefaultTextInput::applyAlpha() {
    FXTextInput::applyAlpha();
    if (mNativeTextfield)
        mNativeTextfield->setAlpha(passedAlpha());
}

/// The editor lies in the input's own container, so it follows every move, and a list clips it.
void FXDefaultTextInput::calcNativeTextfield(const FXText& label) {
    TextInputField& field = *mNativeTextfield;
    // The field works in stage pixels, so the label's text size is scaled: 20 at a scale of 1.5
    // becomes 30.
    field.setStyle({.format = {label.font(), label.textSize() * getAbsoluteScaleX(), label.bold()},
                    .color = label.getAbsoluteColor(),
                    .align = parseTextAlign(align()),
                    .password = showAsPassword(),
                    .multiline = multiline(),
                    .wordWrap = wordWrap()});
    field.setMaxChars(maxChars());
    // Relative to the input, whose container holds the field: a label at 130 in an input at 100
    // gives 30.
    field.setPosition(label.getAbsoluteX() - getAbsoluteX(), label.getAbsoluteY() - getAbsoluteY());
    field.setSize(label.getAbsoluteWidth(), label.getAbsoluteHeight());
    field.setVisible(getAbsoluteVisibility());
    field.setAlpha(passedAlpha());
}

void FXDefaultTextInput::refreshLabel() {
    if (const Ref<FXText> label = getFXText()) {
        // The prompt stays readable in a password input. Multi-line typed text shows only the
        // field's visible lines, so that label and editor agree on the scroll position.
        label->setShowAsPassword(showAsPassword() && !mShowsPrompt);
        label->setLiteralText(multiline() && !mShowsPrompt ? mNativeTextfield->visibleText() : text());
    }
}

void FXDefaultTextInput::refreshCounter() {
    if (const Ref<FXText> counter = getFXTextCounter()) {
        // Counts UTF-16 units of the field's text, so a prompt counts as 0. With 12 typed of 100,
        // a multi-line input shows "12/100" and a single-line one the 88 left.
        const int length = utf16Length(mNativeTextfield->text());
        counter->setText(multiline() ? fmt::format("{}/{}", length, maxChars()) : std::to_string(maxChars() - length));
    }
}

void FXDefaultTextInput::update(double delta) {
    FXTextInput::update(delta);
    if (hasFocus())
        avoidKeyboard();
}

void FXDefaultTextInput::onAddToStage() {
    FXTextInput::onAddToStage();
    if (mRestoreNativeTextfieldOnAddedToStage)
        showNativeTextfield({});
}

void FXDefaultTextInput::onRemoveFromStage() {
    // Must be read before hiding, which takes away the parent that `isEditing` looks for.
    mRestoreNativeTextfieldOnAddedToStage |= isEditing();
    hideNativeTextfield();
    FXTextInput::onRemoveFromStage();
}

void FXDefaultTextInput::onMouseDown(const FXPointer& pointer) {
    press(pointer);
    FXTextInput::onMouseDown(pointer);
}

void FXDefaultTextInput::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    press(pointer);
    FXTextInput::onDescendantMouseDown(element, pointer);
}

void FXDefaultTextInput::onMouseOver(const FXPointer& pointer) {
    drag(pointer);
    FXTextInput::onMouseOver(pointer);
}

void FXDefaultTextInput::onDescendantMouseOver(FXElement& element, const FXPointer& pointer) {
    drag(pointer);
    FXTextInput::onDescendantMouseOver(element, pointer);
}

void FXDefaultTextInput::onMouseWheel(const FXPointer& pointer, int delta) {
    // The wheel goes on to the base class, and so to a scrolling parent, only when the field has
    // nothing to scroll.
    if (!scrollByWheel(delta))
        FXTextInput::onMouseWheel(pointer, delta);
}

void FXDefaultTextInput::onDescendantMouseWheel(FXElement& element, const FXPointer& pointer, int delta) {
    if (!scrollByWheel(delta))
        FXTextInput::onDescendantMouseWheel(element, pointer, delta);
}

bool FXDefaultTextInput::isEditing() const {
    return static_cast<bool>(mNativeTextfield->parent());
}

void FXDefaultTextInput::showNativeTextfield(const FXPointer& pointer) {
    if (isEditing() || !enabled())
        return;
    getParentScreen()->dispatchEvent(FOCUS_IN);
    // A listener on the screen may have closed it or removed the input, so nothing may be touched
    // before this check.
    if (!isValid())
        return;
    if (const Ref<FXText> label = getFXText())
        label->setVisible(false);
    getLayer2DDisplayContainer()->addChild(mNativeTextfield);
    calc();

    // After the root has seen it, so that the lock keeps the press that ends editing from the map.
    registerEventListener(Stage::getInstance(), PointerEvent::MOUSE_DOWN, {this, &FXDefaultTextInput::onPressAnywhere},
                          -1);
    FXUI::getInstance()->lockMouse();
    mHoldsMouseLock = true;
    setUpdatesEveryFrame(true);
    mNativeTextfield->focus();

    // A multi-line editor reopens at the line where it was left, and the caret goes where the user
    // pressed. The scroll line is set first, as the press was aimed at the lines that the label
    // showed. The exchange with -1 uses the remembered line once. Otherwise the caret goes to the
    // end of the text.
    if (multiline() && mNextShowVScrollOverwrite != mNativeTextfield->scrollLine()) {
        mNativeTextfield->setScrollLine(std::exchange(mNextShowVScrollOverwrite, -1));
        mNativeTextfield->placeCaret(inField(pointer), false);
    } else {
        const int end = utf16Length(mNativeTextfield->text());
        mNativeTextfield->setSelection(end, end);
    }
}

/// Sends no "focusOut": the editor is out of the display list before it loses the focus.
void FXDefaultTextInput::hideNativeTextfield() {
    if (!isEditing())
        return;
    mNextShowVScrollOverwrite = mNativeTextfield->scrollLine();
    mNativeTextfield->removeFromParent();
    mNativeTextfield->blur();
    if (const Ref<FXText> label = getFXText())
        label->setVisible(true);
    setUpdatesEveryFrame(false);
    // The listener for presses elsewhere lives only as long as the editing.
    releaseEventListeners(Stage::getInstance());
    // Editing can also end during teardown, when the root may be gone already.
    if (FXUI::existing())
        restoreRoot();
}

Point FXDefaultTextInput::inField(const FXPointer& pointer) const {
    // From stage to field coordinates: a press at 250, with the input at 200 and the field at 30
    // inside it, gives 20.
    return {pointer.globalX - getAbsoluteX() - mNativeTextfield->x(),
            pointer.globalY - getAbsoluteY() - mNativeTextfield->y()};
}

void FXDefaultTextInput::press(const FXPointer& pointer) {
    // False for the press that opens the editor, so dragging on from that press selects nothing.
    mIsSelecting = isEditing() && mNativeTextfield->localBounds().contains(inField(pointer));
    if (mIsSelecting)
        mNativeTextfield->placeCaret(inField(pointer), false);
    else
        showNativeTextfield(pointer);
}

void FXDefaultTextInput::drag(const FXPointer& pointer) {
    if (mIsSelecting && pointer.mouseDown && isEditing())
        mNativeTextfield->placeCaret(inField(pointer), true);
}

bool FXDefaultTextInput::scrollByWheel(int delta) {
    // A greatest scroll line of 1 means that all the text fits.
    if (!isEditing() || mNativeTextfield->maxScrollLine() == 1)
        return false;
    mNativeTextfield->setScrollLine(mNativeTextfield->scrollLine() - delta);
    return true;
}

void FXDefaultTextInput::onPressAnywhere(PointerEvent& event) {
    const Ref<FXUI> root = FXUI::getInstance();
    // The mouse is locked while editing, so the element under the pointer is looked up here.
    const Ref<FXElement> pressed = root->searchClickElement(*root, event.x, event.y);
    // A scroll bar cannot be dragged while the mouse is locked.
    if (!isDescendant(pressed) || pressed == scrollbar())
        removeFocus();
}

void FXDefaultTextInput::onFocusOut() {
    // A blur from `hideNativeTextfield` arrives with the field already removed and ends here, so
    // the screen gets `FOCUS_OUT` only when the focus was lost in another way.
    if (!isEditing())
        return;
    hideNativeTextfield();
    updateState();
    getParentScreen()->dispatchEvent(FOCUS_OUT);
}

void FXDefaultTextInput::onChange() {
    // Compared before `mStdText` is overwritten. A shown prompt counts as the old text: with the
    // prompt "Name", a field that comes to hold "Name" sends no `CHANGE_EVENT`.
    const bool changed = mStdText != mNativeTextfield->text();
    mStdText = mNativeTextfield->text();
    mShowsPrompt = false;
    invalidate();
    refreshLabel();
    refreshCounter();
    if (!changed)
        return;
    dispatchEvent(CHANGE_EVENT);
    // The listener of `CHANGE_EVENT` may have taken the input off its screen.
    if (isValid())
        getParentScreen()->onChangeElement(*this);
}

void FXDefaultTextInput::onKeyUp(Event& event) {
    const int keyCode = event.getParam().toInt();
    if (keyCode == KeyCode::ENTER || keyCode == KeyCode::SEARCH)
        dispatchEvent(RETURN_EVENT);
}

void FXDefaultTextInput::avoidKeyboard() {
    const Ref<Stage> stage = Stage::getInstance();
    const Ref<FXUI> root = FXUI::getInstance();
    // With a stage of 800, a keyboard of 300 and the input's foot at 620, the room is -120 and the
    // root moves up by 120. In the next frame the foot is at 500 and the room 0, so the root stays
    // there until the keyboard closes.
    const double room = stage->stageHeight() - stage->softKeyboardHeight() - getAbsoluteBounds().bottom();
    if (stage->softKeyboardHeight() > 0 && room < 0)
        root->setY(root->getAbsoluteY() + room);
    else if (stage->softKeyboardHeight() == 0 && root->y() != 0)
        restoreRoot();
}

/// Undoes what editing did to the root. The lock is given back once, and not at all after a forced unlock.
void FXDefaultTextInput::restoreRoot() {
    const Ref<FXUI> root = FXUI::getInstance();
    root->setY(0);
    if (std::exchange(mHoldsMouseLock, false) && root->isMouselocked())
        root->lockMouse(false);
}

Ref<FXScrollbar> FXDefaultTextInput::scrollbar() const {
    return multiline() ? search<FXScrollbar>("mVScrollbar") : nullptr;
}

void FXDefaultTextInput::updateScrollbar() {
    const Ref<FXScrollbar> bar = scrollbar();
    if (!bar)
        return;
    registerEventListener(bar, FXScrollbar::SCROLL, {this, &FXDefaultTextInput::onScrollbarScroll});
    const int hiddenLines = mNativeTextfield->maxScrollLine() - 1;
    if (const Ref<FXElement> thumb = bar->control())
        thumb->setVisible(hiddenLines > 0);
    // No hidden lines would mean dividing by zero below. A bar being dragged is left alone, or the
    // rounding to whole lines would pull the thumb from the pointer.
    if (hiddenLines == 0 || !bar->visible() || FXUI::getInstance()->getMouseMoveCaptor() == bar)
        return;
    bar->setThumbProportion(1 - static_cast<double>(hiddenLines) / mNativeTextfield->numLines());
    bar->setScrollProgress((mNativeTextfield->scrollLine() - 1.0) / hiddenLines);
}

void FXDefaultTextInput::onFieldScroll() {
    updateScrollbar();
    // The label shows only the visible lines, so it must follow each scroll.
    refreshLabel();
}

void FXDefaultTextInput::onScrollbarScroll() {
    const Ref<FXScrollbar> bar = scrollbar();
    if (!bar || bar->isHorizontal())
        return;
    mNativeTextfield->setScrollLine(1 + toInt32((mNativeTextfield->maxScrollLine() - 1) * bar->getScrollProgress()));
    // Remembered so that an editor opened after scrolling the label starts at the same line.
    mNextShowVScrollOverwrite = mNativeTextfield->scrollLine();
}
