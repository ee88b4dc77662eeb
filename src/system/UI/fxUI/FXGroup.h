#pragma once

#include "system/UI/fxUI/FXElement.h"

/// An element that only holds others: a press on its own area falls through to what lies below.
class FXGroup : public FXElement {
public:
    static constexpr std::string_view TYPE = "group";

    explicit FXGroup(const Ref<FXLibrary>& library = {}, std::string_view groupName = {});

    std::string_view getType() const override { return TYPE; }
    void create() override;
};
