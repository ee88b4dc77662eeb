/*
 * Keeps an on/off flag and mirrors it in the layout state. A press stores its position and the
 * release is compared with it, so that only a short movement flips the switch and reports a click
 * to the parent screen.
 */
#include "system/UI/fxUI/FXSwitch.h"

#include "platform/window/Stage.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/UI/fxUI/FXUI.h"

namespace {

/// In design pixels: a press that ends farther from where it began was a drag, not a tap.
constexpr double TAP_DISTANCE = 16;

} // namespace

void FXSwitch::switchOn() {
    mOn = true;
    setState(FXLayout::STATE_SELECTED);
}

void FXSwitch::switchOff() {
    mOn = false;
    setState(FXLayout::STATE_NORMAL);
}

void FXSwitch::setSwitchState(bool on) {
    if (on)
        switchOn();
    else
        switchOff();
}

void FXSwitch::toggle() {
    setSwitchState(!mOn);
    getParentScreen()->onElementClick(*this);
    invalidate();
}

void FXSwitch::calc() {
    FXElement::calc();
    copyTextTo(searchElementByName("mLabel"));
}

void FXSwitch::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    mPress = Point{static_cast<double>(pointer.globalX), static_cast<double>(pointer.globalY)};
    FXElement::onDescendantMouseDown(element, pointer);
}

void FXSwitch::onDescendantMouseUp(FXElement& element, const FXPointer& pointer) {
    // Taking the press out also clears it, so a release without a press of its own flips nothing.
    if (const std::optional<Point> press = std::exchange(mPress, std::nullopt)) {
        // With a stage 2000 pixels wide and a view of 1000 units, the limit of 16 units becomes 32
        // pixels.
        const double pixelsPerUnit = Stage::getInstance()->stageWidth() / FXUI::getInstance()->getViewWidth();
        const Point release{static_cast<double>(pointer.globalX), static_cast<double>(pointer.globalY)};
        if (enabled() && (release - *press).length() <= TAP_DISTANCE * pixelsPerUnit)
            toggle();
    }
    // The click reported by toggle may have led to the disposal of this switch.
    if (!isDisposed())
        FXElement::onDescendantMouseUp(element, pointer);
}
