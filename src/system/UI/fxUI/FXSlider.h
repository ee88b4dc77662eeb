#pragma once

#include "system/UI/fxUI/FXElement.h"

/// An element whose clicks reach the screen's `onSliderClick`.
class FXSlider : public FXElement {
public:
    static constexpr std::string_view TYPE = "slider";

    explicit FXSlider(const Ref<FXLibrary>& library = {}) : FXElement(library) {}

    std::string_view getType() const override { return TYPE; }
};
