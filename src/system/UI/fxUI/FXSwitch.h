#pragma once

#include "base/Geometry.h"
#include "system/UI/fxUI/FXElement.h"

#include <optional>

/// An on/off element that flips when one of its parts is tapped. A press that moves on, as when it scrolls the page
/// that holds the switch, leaves it as it is. Its "text" goes to the descendant "mLabel".
class FXSwitch : public FXElement {
public:
    static constexpr std::string_view TYPE = "switch";

    explicit FXSwitch(const Ref<FXLibrary>& library = {}) : FXElement(library) {}

    std::string_view getType() const override { return TYPE; }

    bool getSwitchState() const { return mOn; }
    void switchOn();
    void switchOff();
    /// `switchOn` or `switchOff`; reports no click.
    void setSwitchState(bool on);
    /// Flips the switch and reports a click.
    void toggle();

    void calc() override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void onDescendantMouseUp(FXElement& element, const FXPointer& pointer) override;

private:
    bool mOn = false;
    /// Where the press began, in stage pixels, until its release.
    std::optional<Point> mPress;
};
