#pragma once

#include "system/UI/fxUI/FXPropertyContainer.h"

/// The property values that hold for an element while it is in the state named by "type".
class FXState final : public FXPropertyContainer {
public:
    static constexpr std::string_view TYPE = "state";
    static constexpr PropertyKey PROPERTY_TYPE = "type";

    explicit FXState(const Ref<FXLibrary>& library = {}) : FXPropertyContainer(library) {}

    std::string_view getType() const override { return TYPE; }

private:
    std::string_view nameView() const override { return textProperty(PROPERTY_TYPE); }
};
