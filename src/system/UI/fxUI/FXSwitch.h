#pragma once

#include "system/UI/fxUI/FXElement.h"

/// An on/off element that flips as soon as one of its parts is pressed. Its "text" goes to the descendant "mLabel".
class FXSwitch : public FXElement {
public:
    static constexpr std::string_view TYPE = "switch";

    explicit FXSwitch(const Ref<FXLibrary>& library = {}) : FXElement(library) {}

    std::string_view getType() const override { return TYPE; }

    bool getSwitchState() const { return mOn; }
    void switchOn();
    void switchOff();
    /// Flips the switch and reports a click.
    void toggle();

    void calc() override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;

private:
    bool mOn = false;
};
