#include "system/UI/fxUI/FXSwitch.h"

#include "system/UI/fxUI/FXScreen.h"

void FXSwitch::switchOn() {
    mOn = true;
    setState(FXLayout::STATE_SELECTED);
}

void FXSwitch::switchOff() {
    mOn = false;
    setState(FXLayout::STATE_NORMAL);
}

void FXSwitch::toggle() {
    if (mOn)
        switchOff();
    else
        switchOn();
    getParentScreen()->onElementClick(*this);
    invalidate();
}

void FXSwitch::calc() {
    FXElement::calc();
    copyTextTo(searchElementByName("mLabel"));
}

void FXSwitch::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    toggle();
    FXElement::onDescendantMouseDown(element, pointer);
}
