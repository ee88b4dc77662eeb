#pragma once

#include "system/UI/fxUI/FXButton.h"

/// A button that each click ticks or unticks; `isPressed` tells which.
class FXCheckBox : public FXButton {
public:
    static constexpr std::string_view TYPE = "checkbox";

    explicit FXCheckBox(const Ref<FXLibrary>& library = {}) : FXButton(library) {}

    std::string_view getType() const override { return TYPE; }

    /// Ticks or unticks the box without reporting a click.
    virtual void setButtonState(bool state);
    void mouseUp() override;
};
