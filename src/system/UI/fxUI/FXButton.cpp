/*
 * Tracks hover, press and selection in three flags and maps them to the name of a layout state.
 * Pointer handlers change the flags, then `updateState` picks the state and lays the button out
 * again. A release runs through `endPress` to `reportClick`, which dispatches the event before it
 * calls the screen. The `FXElement` handler runs last in each pointer override.
 */
#include "system/UI/fxUI/FXButton.h"

#include "system/UI/fxUI/FXScreen.h"

FXButton::FXButton(const Ref<FXLibrary>& library, std::string_view name) : FXElement(library) {
    setInheritsStates(false);
    if (!name.empty())
        setName(name);
}

// The first match wins: disabled, selected, pressing, then hover. A selected button that is held
// down therefore keeps the selected look.
std::string FXButton::chooseState() {
    if (!enabled())
        return FXLayout::STATE_DISABLED;
    if (mPressed)
        return FXLayout::STATE_SELECTED;
    if (mPressing)
        return FXLayout::STATE_PRESSING;
    return mHighlight ? FXLayout::STATE_HIGHLIGHTED : FXLayout::STATE_NORMAL;
}

void FXButton::updateState() {
    if (isDisposed())
        return;
    calcTemplate();
    setState(chooseState());
    calc();
}

void FXButton::calc() {
    FXElement::calc();
    // With an empty text, the label keeps what its layout gave it.
    if (!textProperty(PROPERTY_TEXT).empty())
        copyTextTo(getMember("mLabel"));
}

void FXButton::onAddToStage() {
    if (!fixedState())
        updateState();
    FXElement::onAddToStage();
}

void FXButton::mouseDown() {
    if (!followsPointer())
        return;
    mPressing = true;
    updateState();
    dispatchEvent(BUTTON_DOWN);
}

void FXButton::mouseUp() {
    endPress(false);
}

void FXButton::mouseUpLong() {
    endPress(true);
}

// A button with a fixed state skips the flag and the layout but still reports the click, as that
// needs only `enabled()`.
void FXButton::endPress(bool isLong) {
    if (followsPointer()) {
        mPressing = false;
        updateState();
    }
    if (enabled())
        reportClick(isLong);
}

void FXButton::reportClick(bool isLong) {
    dispatchEvent(BUTTON_UP);
    // A listener of `BUTTON_UP` may have disposed the button, and then the screen must not hear of
    // it.
    if (isDisposed())
        return;
    if (isLong)
        getParentScreen()->onElementClickLong(*this);
    else
        getParentScreen()->onElementClick(*this);
}

// Entering with the mouse held sets `mPressing` rather than `mHighlight`, so a press that began
// elsewhere and is released on the button clicks it.
void FXButton::mouseOver(bool mouseDown) {
    if (!followsPointer())
        return;
    (mouseDown ? mPressing : mHighlight) = true;
    updateState();
}

void FXButton::mouseOut() {
    // A button that ignores the pointer for now still forgets it, or it would look hovered once it follows again.
    const bool follows = followsPointer();
    mHighlight = false;
    mPressing = false;
    if (!follows)
        return;
    updateState();
    dispatchEvent(BUTTON_OUT);
}

void FXButton::onMouseDown(const FXPointer& pointer) {
    mouseDown();
    FXElement::onMouseDown(pointer);
}

void FXButton::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    mouseDown();
    FXElement::onDescendantMouseDown(element, pointer);
}

void FXButton::onMouseUp(const FXPointer& pointer) {
    if (mPressing)
        mouseUp();
    FXElement::onMouseUp(pointer);
}

void FXButton::onMouseUpLong(const FXPointer& pointer) {
    if (mPressing)
        mouseUpLong();
    FXElement::onMouseUpLong(pointer);
}

void FXButton::onDescendantMouseUp(FXElement& element, const FXPointer& pointer) {
    mouseUp();
    FXElement::onDescendantMouseUp(element, pointer);
}

void FXButton::onMouseOver(const FXPointer& pointer) {
    // Skips a new layout while the button already shows the pointer.
    if (!mHighlight && !mPressing)
        mouseOver(pointer.mouseDown);
    FXElement::onMouseOver(pointer);
}

void FXButton::onDescendantMouseOver(FXElement& element, const FXPointer& pointer) {
    mouseOver(pointer.mouseDown);
    FXElement::onDescendantMouseOver(element, pointer);
}

void FXButton::onMouseOut(const Ref<FXElement>& newElement, const FXPointer& pointer) {
    // Moving from one part of the button to another does not count as leaving it.
    if (!isDescendant(newElement))
        mouseOut();
    FXElement::onMouseOut(newElement, pointer);
}

void FXButton::onDescendantMouseOut(FXElement& element, const Ref<FXElement>& newElement, const FXPointer& pointer) {
    if (!isDescendant(newElement))
        mouseOut();
    FXElement::onDescendantMouseOut(element, newElement, pointer);
}
